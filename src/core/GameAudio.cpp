/*
 * Keeps one volume and one list of source handles for each of two groups, both in a single object
 * shared through the engine. A source takes its group's volume as it registers, and a later change
 * of volume is passed on to the sources that still exist.
 */
#include "core/GameAudio.h"

#include "engine/Engine.h"

namespace spellbough {
namespace {

struct Group {
    float volume = 1;
    std::vector<Handle<AudioSource>> sources;
};

struct Groups {
    Group sound, music;
};

Group& groupOf(AudioType type) {
    auto& groups = engine().shared<Groups>();
    return type == AudioType::Music ? groups.music : groups.sound;
}

} // namespace

void GameAudio::registerSource(AudioType type, AudioSource& source) {
    source.setVolume(groupOf(type).volume);
    groupOf(type).sources.emplace_back(source);
}

void GameAudio::setVolume(AudioType type, float volume) {
    Group& group = groupOf(type);
    group.volume = volume;
    // Handles to sources that are gone test false. They must go first, because the loop below
    // dereferences every handle that is left.
    std::erase_if(group.sources, [](const auto& source) { return !source; });
    for (const auto& source : group.sources) source->setVolume(volume);
}

float GameAudio::soundVolume() {
    return groupOf(AudioType::Sound).volume;
}

float GameAudio::musicVolume() {
    return groupOf(AudioType::Music).volume;
}

void GameAudioRegister::onCreate() {
    for (const auto& source : sources)
        if (source) GameAudio::registerSource(type, *source);
    destroy();
}

} // namespace spellbough
