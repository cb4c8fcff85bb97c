#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace spellbough {

/// Plays one clip at a time. It tells whether it is playing from the engine's real time, so it keeps time without a
/// sound device and is not slowed by the time scale.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    /// These two take effect at the next play.
    AudioClip clip;
    bool loop = false;

    /// From the start.
    void play();
    void stopPlaying();
    bool isSounding() const;

    float volume() const { return volume_; }
    void setVolume(float volume);

private:
    void onDisable() override { stopPlaying(); }

    AudioDevice* device_ = nullptr;
    AudioDevice::Voice voice_ = 0;
    double endsAt_ = 0;
    float volume_ = 1;
};

} // namespace spellbough
