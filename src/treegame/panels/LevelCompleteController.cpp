#include "treegame/panels/LevelCompleteController.h"

#include "treegame/GPC.h"
#include "treegame/panels/LevelCard.h"
#include "treegame/panels/LevelMenuController.h"
#include "treegame/transitions/SceneSwitch.h"

namespace spellbough {

void LevelCompleteController::show() {
    node().setActive(true);
    const LevelPlayingProperties& play = *GPC::instance->playingProperties;
    // Whoever sees this panel has the first star, so only the other two have a mark.
    fillLevelCard(node(), *play.initializeProperty, play.time.param(), play.sliced.param(), 1);
}

void LevelCompleteController::nextLevelButton() {
    if (std::exchange(touched, true)) return;
    const int next = GPC::instance->playingProperties->initializeProperty->levelID + 1;
    if (next < LevelMenuController::maxLevel) {
        SceneSwitch::openLevel(LevelMenuController::getLevelInitializeProperty(next));
    } else {
        SceneSwitch::loadLevelMenu();
    }
}

} // namespace spellbough
