/*
 * Swaps a placeholder node for the level's template, so levelID 0 brings in GameLevel_1.
 */
#include "treegame/LevelInitialize.h"

#include "engine/Engine.h"
#include "toolkit/FuncIns.h"
#include "treegame/GPC.h"
#include "treegame/GameLevelProperty.h"

namespace spellbough {

void LevelInitialize::onStart() {
    // The trees that RewardController creates carry this marker too, so no level is added beside
    // them.
    if (!engine().findAll<GameLevelProperty>().empty()) return;
    const int number = GPC::instance->playingProperties->initializeProperty->levelID + 1;
    FuncIns::instantiateBefore(engine().scenes.findTemplate("GameLevel_" + std::to_string(number)), node());
    node().destroy();
}

} // namespace spellbough
