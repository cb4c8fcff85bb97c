#pragma once

#include <string>
#include <vector>

namespace levelgen {

using Words = std::vector<std::string>;

/// One finished puzzle. All its texts are in capitals.
struct Level {
    static constexpr char noCell = '-';
    static constexpr int longestSide = 10;

    /// The wheel's letters, in the order of an answer that uses them all.
    std::string wheel;
    std::vector<std::string> rows;
    /// The answers and the bonus words, in alphabetical order.
    Words accepted;
};

} // namespace levelgen
