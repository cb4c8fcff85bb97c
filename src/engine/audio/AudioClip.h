#pragma once

#include <string>

namespace spellbough {

/// A sound, known by its name. It is a small value: the samples stay with the audio device.
struct AudioClip {
    /// The asset sound/<name>.wav. Throws std::runtime_error when that is missing or not a WAVE file.
    static AudioClip load(std::string name);

    std::string assetPath() const { return "sound/" + name + ".wav"; }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    std::string name;
    float length = 0; ///< Seconds.
};

} // namespace spellbough
