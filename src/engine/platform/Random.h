#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace spellbough {

/// The game's source of chance (SplitMix64). A seed gives the same numbers with every compiler and standard library,
/// which the standard distributions do not promise.
class Random {
public:
    /// Seeded from the system.
    Random();
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint32_t next() {
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

    /// From 0 up to, but never, 1.
    float value() { return static_cast<float>(next() >> 8) * 0x1p-24f; }

    /// From `min` up to, but never, `max`. An empty range gives `min`.
    int range(int min, int max) {
        if (max <= min) return min;
        const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(next() * width >> 32));
    }

    float range(float min, float max) { return min + (max - min) * value(); }

    /// One element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list[range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[range(0, i + 1)]);
    }

private:
    std::uint64_t state;
};

} // namespace spellbough
