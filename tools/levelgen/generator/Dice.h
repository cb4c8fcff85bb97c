#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace levelgen {

/// Seeded chance. The standard distributions differ from one library to the next, so they are avoided here:
/// a seed has to give the same levels everywhere.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine(seed) {}

    /// A number from 0 to `count` - 1.
    int below(int count) { return static_cast<int>(engine() % static_cast<std::uint32_t>(count)); }

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (int left = static_cast<int>(items.size()); left > 1; --left)
            std::swap(items[left - 1], items[below(left)]);
    }

private:
    std::mt19937 engine;
};

} // namespace levelgen
