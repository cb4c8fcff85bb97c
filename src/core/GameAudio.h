#pragma once

#include "engine/audio/AudioSource.h"

#include <vector>

namespace spellbough {

enum class AudioType { Sound = 0, Music = 1 };

/// One volume for each kind of audio source that a scene places by itself, outside the SoundController.
class GameAudio {
public:
    static void registerSource(AudioType type, AudioSource& source);
    static void setVolume(AudioType type, float volume);
    static float soundVolume();
    static float musicVolume();
};

/// Registers its sources with GameAudio and then removes itself.
class GameAudioRegister final : public Component {
public:
    AudioType type = AudioType::Sound;
    std::vector<Handle<AudioSource>> sources;

private:
    void onCreate() override;
};

} // namespace spellbough
