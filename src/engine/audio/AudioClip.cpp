/*
 * Finds out how long a sound lasts by walking the chunks of its WAVE file up to the samples. The
 * format chunk has to come before the data chunk, because its bytes per second turn the data size
 * into seconds. A file that ends before both are found makes load throw.
 */
#include "engine/audio/AudioClip.h"

#include "engine/platform/Resources.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace spellbough {
namespace {

std::string readTag(std::istream& in) {
    std::string tag(4, '\0');
    in.read(tag.data(), std::ssize(tag));
    return tag;
}

std::uint32_t readLittleEndian(std::istream& in) {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= (static_cast<std::uint32_t>(in.get()) & 0xff) << shift;
    return value;
}

// Only the header is read, so that a silent run never pays for the samples.
std::optional<float> waveLength(std::istream& in) {
    constexpr int byteRateOffset = 8;
    if (readTag(in) != "RIFF" || !in.ignore(4) || readTag(in) != "WAVE") return std::nullopt;
    std::uint32_t bytesPerSecond = 0;
    while (true) {
        const std::string tag = readTag(in);
        const std::streamoff size = readLittleEndian(in);
        if (!in) return std::nullopt;
        // For example, 176400 bytes at 88200 bytes per second last 2 seconds.
        if (tag == "data" && bytesPerSecond > 0) return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
        // A chunk of odd size has a pad byte, so size 5 moves on by 6. This is worked out first
        // because reading the format chunk moves the stream.
        const std::streampos next = in.tellg() + size + size % 2;
        if (tag == "fmt ") bytesPerSecond = readLittleEndian(in.ignore(byteRateOffset));
        in.seekg(next);
    }
}

} // namespace

AudioClip AudioClip::load(std::string name) {
    AudioClip clip{std::move(name)};
    std::ifstream file(resources::require(clip.assetPath()), std::ios::binary);
    const auto length = waveLength(file);
    if (!length) throw std::runtime_error("the asset " + clip.assetPath() + " is not a WAVE file");
    clip.length = *length;
    return clip;
}

} // namespace spellbough
