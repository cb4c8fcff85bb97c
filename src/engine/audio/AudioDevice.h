#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace spellbough {

/// Where sound comes out. The game never asks a device what is playing: AudioSource keeps that time itself, so the
/// game behaves the same with speakers and without.
class AudioDevice {
public:
    /// One playing of a clip. Zero is none, and a voice that has ended is ignored.
    using Voice = unsigned;

    virtual ~AudioDevice() = default;
    /// Reads the samples ahead of time, so that the first play does not stall a frame.
    virtual void preload(const AudioClip&) {}
    virtual Voice play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void setVolume(Voice, float) {}
    virtual void stop(Voice) {}
};

/// The speakers, through SDL_mixer. Without a sound device it says so once and plays on silently.
class MixerAudioDevice final : public AudioDevice {
public:
    MixerAudioDevice();
    ~MixerAudioDevice() override;

    void preload(const AudioClip& clip) override;
    Voice play(const AudioClip& clip, float volume, bool loop) override;
    void setVolume(Voice voice, float volume) override;
    void stop(Voice voice) override;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer; ///< Empty without a sound device.
};

/// Plays nothing and notes which clips were started.
class SilentAudioDevice final : public AudioDevice {
public:
    Voice play(const AudioClip& clip, float, bool) override {
        started.push_back(clip.name);
        return 0;
    }

    /// The names of the clips started since the last call, oldest first.
    std::vector<std::string> takeStarted() { return std::exchange(started, {}); }

private:
    std::vector<std::string> started;
};

} // namespace spellbough
