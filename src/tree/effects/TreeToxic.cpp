/*
 * Spreads poison over a tree, one tile at a time. A tile enters through transmissionTo, which
 * blights it and starts a countdown; Update runs the countdown, files the tile as passed and
 * offers the poison to its neighbours. The two lists together are the memory that stops a tile
 * from being poisoned twice.
 */
#include "tree/effects/TreeToxic.h"

#include "tree/foliage/LightAbsorber.h"
#include "tree/foliage/TreeLeaf.h"

namespace spellbough {

bool TreeToxic::transmissionTo(BoughTile& tile) {
    const Handle<BoughTile> target(tile);
    const bool known = std::ranges::count(poisonedTiles, target, &TileToxic::tile) != 0 ||
                       std::ranges::count(endStagedTiles, target) != 0;
    if (known || !tile.tileAlive) return false;
    tile.parentBough->stopForGood();
    // A tile of height 2 at a spread speed of 4 holds the poison for 0.5 seconds.
    poisonedTiles.push_back({target, tile.height > 0 ? tile.height / spreadSpeed : 0});
    // A frozen tile passes the poison on without showing it.
    if (!tile.freeze) poinsoned(tile);
    return true;
}

void TreeToxic::Update(float deltaTime) {
    // Running backward keeps the index right across the erase, and tiles appended here wait for
    // the next call.
    for (auto i = std::ssize(poisonedTiles) - 1; i >= 0; --i) {
        poisonedTiles[i].time -= deltaTime;
        if (poisonedTiles[i].time > 0) continue;
        const Handle<BoughTile> tile = poisonedTiles[i].tile;
        poisonedTiles.erase(poisonedTiles.begin() + i);
        std::erase(endStagedTiles, nullptr);
        if (!tile || !tile->tileAlive) continue;
        // With its countdown entry gone, this record is what stops the neighbours from poisoning
        // the tile again.
        endStagedTiles.push_back(tile);
        for (BoughTile* neighbour : tile->nearbyTiles()) transmissionTo(*neighbour);
    }
}

void TreeToxic::poinsoned(BoughTile& tile) const {
    tile.toxic = true;
    tile.scionOrders.clear();
    tile.leafOrders.clear();
    // Each leaf erases itself from the tile's list as it withers, so the loop runs over a list
    // already taken out.
    for (const auto& leaf : std::exchange(tile.leafs, {})) {
        if (leaf) leaf->toxicWithered();
    }
    for (const GenerateLightAbsorbOrder& order : std::exchange(tile.lightAbsorbOrders, {})) {
        if (order.lightAbsorb) order.lightAbsorb->toxicWithered();
    }
    tile.lightAbsorbOrdering = false;
    tile.fadeTo(color, colorFadeTime);
}

} // namespace spellbough
