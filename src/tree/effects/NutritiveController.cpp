/*
 * A search runs twice a second until a tree's tiles reach the area, then their boughs start an
 * infusion and the search stops. From then on each frame force-feeds that tree and moves the
 * gained mass from the store to its budget. The node destroys itself when the store is used up or
 * the fed tree is gone.
 */
#include "tree/effects/NutritiveController.h"

#include "engine/Engine.h"
#include "tree/effects/TilesInArea.h"

namespace spellbough {

namespace {

constexpr float searchPeriod = 0.5f;

} // namespace

void NutritiveController::onStart() {
    startWeight = nutritiveWeight;
    repeat("updateOverlap", 0, searchPeriod, [this] { updateOverlap(); });
}

void NutritiveController::onUpdate(float dt) {
    // Once attached it never looks for another tree, so it goes with the one it fed.
    const bool orphaned = nutritivator && !nutritivator->tree;
    // Settled before anything else: the division below needs a store that started above 0, and the
    // feeding branch needs a living tree. With 3 left of 4 the scale is 0.75.
    const bool empty = nutritiveWeight <= 0 || orphaned;
    if (scaleTransform) scaleTransform->setScale(empty ? 0 : nutritiveWeight / startWeight);
    if (empty) {
        if (nutritivator) nutritivator->stopInfusing();
        node().destroy();
    } else if (nutritivator) {
        const float gained = nutritivator->Update(dt, dt);
        nutritiveWeight -= gained;
        // Budget and mass rise together, so forced growth does not use up the room the tree had
        // left.
        nutritivator->tree->clampMass += gained;
    }
}

void NutritiveController::updateOverlap() {
    for (const Tree* tree : engine().findAll<Tree>()) {
        const std::vector<Bough*> boughs = getBoughs(overlapTiles(*tree));
        // The infusion takes its tree from the first bough, so the list must not be empty.
        if (!boughs.empty() && !(nutritivator && isExist(boughs, *nutritivator))) newNutritivable(boughs);
    }
}

std::vector<BoughTile*> NutritiveController::overlapTiles(const Tree& tree) const {
    return tilesInArea(tree, node().get<Collider>());
}

std::vector<Bough*> NutritiveController::getBoughs(const std::vector<BoughTile*>& tiles) {
    std::vector<Bough*> boughs;
    for (const BoughTile* tile : tiles) {
        Bough* bough = tile->parentBough;
        // A paused bough, at 0, still counts.
        if (bough->timeScale >= 0 && std::ranges::count(boughs, bough) == 0) boughs.push_back(bough);
    }
    return boughs;
}

bool NutritiveController::isExist(const std::vector<Bough*>& boughs, const TreeNutritive& infusion) {
    return std::ranges::any_of(
        infusion.mainBoughs, [&](const Handle<Bough>& entry) { return std::ranges::count(boughs, entry.get()) != 0; });
}

void NutritiveController::newNutritivable(const std::vector<Bough*>& boughs) {
    if (nutritivator) nutritivator->stopInfusing();
    nutritivator = std::make_unique<TreeNutritive>(boughs, *this);
    stop("updateOverlap");
}

} // namespace spellbough
