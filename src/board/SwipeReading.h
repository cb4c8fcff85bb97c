#pragma once

#include "engine/Math.h"

#include <functional>
#include <span>
#include <vector>

namespace spellbough {

/// A tile as a finger meets it: the round area that catches it, on the screen.
struct TileArea {
    Vec2 centre{0};
    float radius = 0;

    bool contains(Vec2 point) const { return glm::distance(point, centre) < radius; }
};

/// A change that a finger makes to the swipe: a tile added where the finger came onto it, or the last one taken back.
struct SwipeChange {
    int tile = 0;
    bool isAdded = true;
    Vec2 point{0};
};

/// Reads a finger's way across the tiles in order, as if it had been seen every few pixels, and tells each change.
/// At each point the last tile of `swipe` is taken back when the finger is on the one before it, and then a tile that
/// the finger is on and that is not in `swipe` yet is added, unless `apply` refuses it. `swipe` holds indices into
/// `tiles`, in the order of the swipe.
///
/// Between two points the finger went straight, unless it came in and went out in directions that meet within about a
/// frame's travel: then it turned where they meet, as a quick finger does on a letter between two frames. So the way
/// from one point to the next is read once the point after it is known, or once `isComplete`.
///
/// `read` points of `path` were read already (none for a press, whose first point is read then); those before them
/// tell where the finger came from. Returns the count of points read now.
std::size_t readSwipe(std::span<const TileArea> tiles, std::span<const Vec2> path, std::size_t read, bool isComplete,
                      std::vector<int>& swipe, const std::function<bool(const SwipeChange&)>& apply);

} // namespace spellbough
