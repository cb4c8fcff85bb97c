#pragma once

#include <string_view>
#include <vector>

namespace levelgen {

/// Where a level stands in the game and how hard it is to be. The plans are the game's difficulty curve; they do
/// not depend on the seed.
struct LevelPlan {
    int id = 0;    ///< Counted from 1 across the game.
    int group = 0; ///< Counted from 1.
    std::string_view groupName;
    int page = 0; ///< Counted from 1 within the group.
    int pagesInGroup = 0;

    int wheelSize = 0;
    int answers = 0;
    /// One of the answers touches no other, and so carries the challenge coins.
    bool hasLoneWord = false;
    /// The wheel word where it is picked by hand, else empty.
    std::string_view wheel;
};

/// The plans of all levels, in order.
std::vector<LevelPlan> planLevels();

} // namespace levelgen
