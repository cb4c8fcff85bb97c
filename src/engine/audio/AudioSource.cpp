#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"

#include <limits>

namespace spellbough {

AudioSource::~AudioSource() {
    stopPlaying();
}

void AudioSource::play() {
    // A clip that is over by our clock may still have its last samples to play, and cutting them would click.
    if (isSounding()) stopPlaying();
    if (!clip) return;
    device_ = &engine().audio();
    voice_ = device_->play(clip, volume_, loop);
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : engine().time.realNow + clip.length;
}

void AudioSource::stopPlaying() {
    if (device_) device_->stop(std::exchange(voice_, 0));
    endsAt_ = 0;
}

bool AudioSource::isSounding() const {
    return engine().time.realNow < endsAt_;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (isSounding()) device_->setVolume(voice_, volume_);
}

} // namespace spellbough
