/*
 * Loads and preloads clips by name, probing numbered files to fill a list.
 */
#include "core/SoundClips.h"

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Resources.h"

namespace spellbough {

AudioClip SoundClips::clip(std::string name) {
    AudioClip loaded = AudioClip::load(std::move(name));
    engine().audio().preload(loaded);
    return loaded;
}

SoundClips::List SoundClips::list(const std::string& name) {
    List clips;
    const auto nextName = [&] { return name + '-' + std::to_string(clips.size()); };
    // The first is loaded unprobed, so no list is empty; with files 0, 1 and 3, the list ends at
    // 1.
    do {
        clips.push_back(clip(nextName()));
    } while (resources::find(AudioClip{nextName()}.assetPath()));
    return clips;
}

} // namespace spellbough
