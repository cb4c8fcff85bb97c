#include "board/SwipeReading.h"

#include "board/BoardGeometry.h"

#include <algorithm>

namespace spellbough {

namespace {

/// A step of a quarter of the smallest area finds every area that the way passes within a hair of its edge.
constexpr float stepsAcrossARadius = 4;

void readPoint(std::span<const TileArea> tiles, Vec2 point, std::vector<int>& swipe,
               const std::function<bool(const SwipeChange&)>& apply) {
    if (swipe.size() >= 2 && tiles[swipe[swipe.size() - 2]].contains(point)) {
        apply({swipe.back(), false, point});
        swipe.pop_back();
    }
    for (int tile = 0; tile < std::ssize(tiles); ++tile) {
        if (!tiles[tile].contains(point) || std::ranges::count(swipe, tile) > 0) continue;
        if (apply({tile, true, point})) swipe.push_back(tile);
        return;
    }
}

} // namespace

void readSwipe(std::span<const TileArea> tiles, std::span<const Vec2> path, std::vector<int>& swipe,
               const std::function<bool(const SwipeChange&)>& apply) {
    if (tiles.empty() || path.empty()) return;
    const float smallest = std::ranges::min(tiles, {}, &TileArea::radius).radius;
    const float step = std::max(smallest / stepsAcrossARadius, 1.f);
    readPoint(tiles, path.front(), swipe, apply);
    for (std::size_t k = 1; k < path.size(); ++k) {
        for (const Vec2 point : pointsAlong(path[k - 1], path[k], step)) readPoint(tiles, point, swipe, apply);
    }
}

} // namespace spellbough
