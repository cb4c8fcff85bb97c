/*
 * Builds the shared level table and leads from a chosen level to its popup and on to its scene.
 * The popup gets a callback that opens the level, so nothing is loaded until the player confirms.
 * The shop popups are put on the canvas found above this node.
 */
#include "treegame/panels/LevelMenuController.h"

#include "engine/ui/Canvas.h"
#include "treegame/currency/ShopCoinController.h"
#include "treegame/currency/ShopSeedController.h"
#include "treegame/transitions/SceneSwitch.h"

namespace spellbough {

namespace {

struct SharedLevels {
    SharedLevels() {
        // The id has to equal the place in the table, since levels are looked up by index.
        for (int id = 0; id < LevelMenuController::maxLevel; ++id)
            table.push_back(std::make_shared<LevelInitializeProperty>(id));
    }

    LevelMenuController::Table table;
};

} // namespace

const LevelMenuController::Table& LevelMenuController::initializeProperty() {
    return engine().shared<SharedLevels>().table;
}

void LevelMenuController::openLevel(int levelID) {
    const auto level = getLevelInitializeProperty(levelID);
    // This has to come before the popup, which reads the level's challenge to show its limits.
    level->initializeChallenge();
    if (selectStarChallenge->node().activeInHierarchy()) return;
    selectStarChallenge->popupSelectStar([level](int /*star*/) { SceneSwitch::openLevel(level); }, *level);
}

void LevelMenuController::showShopCoin() {
    ShopCoinController::getShopCoin(canvas());
}

void LevelMenuController::showShopSeed() {
    ShopSeedController::getShopSeed(canvas());
}

Node& LevelMenuController::canvas() const {
    return Handle<Canvas>(node().getInParents<Canvas>())->node();
}

} // namespace spellbough
