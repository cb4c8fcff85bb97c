/*
 * Plays clips on a fixed set of mixer channels, keeping the samples of each clip from its first
 * use until the device closes. A voice is a running number noted for the channel it started on.
 * Once another clip takes that channel, the old voice no longer matches, so changing or stopping
 * it does nothing. If the device cannot be opened, mixer stays empty and the calls do nothing.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/platform/Log.h"
#include "engine/platform/QuietProbe.h"
#include "engine/platform/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace spellbough {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int channelCount = 32;

bool openDevice() {
    const QuietProbe quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0;
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

struct MixerAudioDevice::Mixer {
    ~Mixer() {
        // Playback has to end before the chunks it reads from are freed.
        Mix_HaltChannel(-1);
        for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }

    Mix_Chunk* samplesOf(const AudioClip& clip) {
        const auto [entry, isNew] = chunks.try_emplace(clip.name);
        // A failed load stays in the map as null, so the clip is neither tried nor warned about
        // again.
        if (isNew) entry->second = Mix_LoadWAV(resources::require(clip.assetPath()).c_str());
        if (isNew && !entry->second) log::warn("Cannot play {}: {}", clip.assetPath(), Mix_GetError());
        return entry->second;
    }

    std::optional<int> channelOf(Voice voice) const {
        const auto found = std::ranges::find(voices, voice);
        // Channels that have not played yet hold zero, so a search for voice zero could find one
        // of them.
        if (voice == 0 || found == voices.end()) return std::nullopt;
        return static_cast<int>(found - voices.begin());
    }

    std::map<std::string, Mix_Chunk*> chunks;
    std::array<Voice, channelCount> voices{}; ///< What each channel played last.
    Voice lastVoice = 0;
};

MixerAudioDevice::MixerAudioDevice() {
    if (!openDevice()) {
        log::info("Playing without sound: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(channelCount);
    mixer = std::make_unique<Mixer>();
}

MixerAudioDevice::~MixerAudioDevice() {
    // As a member, the mixer would outlive this body and close only after SDL's audio had shut
    // down.
    mixer.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::preload(const AudioClip& clip) {
    if (mixer) mixer->samplesOf(clip);
}

AudioDevice::Voice MixerAudioDevice::play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* samples = mixer ? mixer->samplesOf(clip) : nullptr;
    // With all 32 channels busy this gives -1, and the new clip is dropped rather than cutting
    // another off.
    const int channel = samples ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return 0;
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    return mixer->voices[static_cast<size_t>(channel)] = ++mixer->lastVoice;
}

void MixerAudioDevice::setVolume(Voice voice, float volume) {
    if (!mixer) return;
    if (const auto channel = mixer->channelOf(voice)) Mix_Volume(*channel, mixerVolume(volume));
}

void MixerAudioDevice::stop(Voice voice) {
    if (!mixer) return;
    if (const auto channel = mixer->channelOf(voice)) Mix_HaltChannel(*channel);
}

} // namespace spellbough
