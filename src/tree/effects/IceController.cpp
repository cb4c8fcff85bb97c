/*
 * Once a second, each tree is tested for an unfrozen tile end in the contact area. If there is
 * one, growth from every unfrozen tile in the wider area is paused at once, and each tile freezes
 * after a delay that grows with its distance from the ice.
 */
#include "tree/effects/IceController.h"

#include "engine/Engine.h"
#include "tree/effects/TilesInArea.h"
#include "tree/foliage/LightAbsorber.h"
#include "tree/foliage/TreeLeaf.h"

namespace spellbough {

namespace {

constexpr float searchPeriod = 1;

/// Pauses the tile's bough and everything that grows from the tile.
void pauseFrom(BoughTile& tile) {
    std::vector<BoughTile*> chilled;
    tile.getBoughTiles([](const BoughTile& other) { return !other.freeze; }, chilled);
    for (const BoughTile* other : chilled) {
        // A negative scale marks a permanent stop: 1 becomes 0, while -1 stays -1.
        Bough& bough = *other->parentBough;
        // One that is stopped for good stays so.
        bough.timeScale = std::min(bough.timeScale, 0.f);
        bough.removeMiniScion();
    }
}

} // namespace

void IceController::onStart() {
    repeat("checkOverlap", searchPeriod, searchPeriod, [this] { checkOverlap(); });
}

void IceController::checkOverlap() {
    for (const Tree* tree : engine().findAll<Tree>()) {
        // True for an empty list as well, so a tree that does not touch the ice is skipped here.
        if (std::ranges::all_of(tilesInArea(*tree, contactCollider.get()), &BoughTile::freeze)) continue;
        for (BoughTile* tile : tilesInArea(*tree, affectCollider.get())) {
            if (tile->freeze) continue;
            pauseFrom(*tile);
            // A tile still waiting is scheduled again by the next search. At distance 3 and 0.5
            // seconds a unit it freezes after 1.5 seconds, and the second run, due a second later,
            // finds the flag set and returns.
            start(freeze(tile, glm::distance(tile->lossyEndPosition(), node().worldPosition()) * delayScale));
        }
    }
}

Sequence IceController::freeze(Handle<BoughTile> tile, float delay) const {
    co_await seconds(delay);
    // The tile may have been destroyed or cut off during the wait.
    if (tile && tile->tileAlive) freeze(*tile);
}

void IceController::freeze(BoughTile& tile) const {
    if (std::exchange(tile.freeze, true)) return;
    tile.parentBough->stopForGood();
    tile.scionOrders.clear();
    tile.leafOrders.clear();
    for (const auto& leaf : tile.leafs) {
        if (leaf) leaf->freezed();
    }
    for (const GenerateLightAbsorbOrder& order : tile.lightAbsorbOrders) {
        if (order.lightAbsorb) order.lightAbsorb->freezed();
    }
    tile.fadeTo(freezeBoughColor, colorTime);
}

} // namespace spellbough
