#pragma once

#include "tree/Tree.h"

namespace spellbough {

/// A player with a goal: spares the boughs that lead toward it and swipes off the heaviest of the others.
namespace pruner {

struct Swipe {
    Vec2 from;
    Vec2 to;
};

/// Whether the tile ends a bough that is yet to be carried on. A twig never will be.
inline bool isGrowingTip(const BoughTile& tile) {
    return tile.isLastTile && tile.tileAlive &&
           std::ranges::any_of(tile.scionOrders, [](const GenerateScionOrder& order) { return order.yv == 1; });
}

/// From the growing tip that is nearest to the goal down to the trunk.
inline std::vector<const Bough*> wayTo(const Tree& tree, Vec2 goal) {
    const auto tiles = tree.getBoughTiles(isGrowingTip);
    if (tiles.empty()) return {};
    const BoughTile* nearest = std::ranges::min(
        tiles, {}, [goal](const BoughTile* tile) { return glm::distance(tile->lossyEndPosition(), goal); });
    std::vector<const Bough*> way;
    for (const Bough* bough = nearest->parentBough; bough; bough = bough->parent()) way.push_back(bough);
    return way;
}

/// In the world: across a side bough, a finger's width out from where it leaves the stem.
inline std::optional<Swipe> nextSwipe(const Tree& tree, Vec2 goal = {0, 8.5f},
                                      const std::function<bool(Bough&)>& only = {}) {
    constexpr float clearance = 0.3f;
    constexpr float reach = 0.2f;
    const std::vector<const Bough*> way = wayTo(tree, goal);
    const BoughTile* best = nullptr;
    float bestMass = 0;
    for (const Bough* stem : way) {
        for (Bough* side : stem->nearby()) {
            if (std::ranges::count(way, side) != 0 || side->isCut() || side->getMassAll() <= bestMass) continue;
            if (only && !only(*side)) continue;
            const auto clear = std::ranges::find_if(side->tiles, [&](const BoughTile& tile) {
                return glm::distance(tile.pointAt(0.5f), side->tiles.front().lossyPosition()) > clearance;
            });
            if (clear == side->tiles.end()) continue;
            best = &*clear;
            bestMass = side->getMassAll();
        }
    }
    if (!best) return {};
    return Swipe{best->pointAt(0.5f) - best->normal() * reach, best->pointAt(0.5f) + best->normal() * reach};
}

} // namespace pruner

} // namespace spellbough
