/*
 * Twice a second, the living tiles whose ends lie in the collider's area are handed to one shared
 * poison, which advances every frame.
 */
#include "tree/effects/ToxicController.h"

#include "engine/Engine.h"
#include "tree/effects/TilesInArea.h"

namespace spellbough {

namespace {

constexpr float searchPeriod = 0.5f;

} // namespace

void ToxicController::onStart() {
    toxic.emplace(spreadSpeed, colorFadeTime, color);
    repeat("checkOverlap", 0, searchPeriod, [this] { checkOverlap(); });
}

void ToxicController::checkOverlap() {
    if (!toxic) return;
    for (const Tree* tree : engine().findAll<Tree>()) {
        // A tile that stays in the area is passed again at each search.
        for (BoughTile* tile : tilesInArea(*tree, node().get<Collider>())) toxic->transmissionTo(*tile);
    }
}

} // namespace spellbough
