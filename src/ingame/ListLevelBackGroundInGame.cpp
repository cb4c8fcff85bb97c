/*
 * Shows, swaps and hides one shared picture: its art is picked by the cursor's page, and its size
 * follows the screen.
 */
#include "ingame/ListLevelBackGroundInGame.h"

#include "engine/Engine.h"
#include "ingame/PageIndex.h"
#include "toolkit/SetBgFitCanvas.h"

namespace spellbough {

void ListLevelBackGroundInGame::onCreate() {
    if (!instance) instance = this;
}

void ListLevelBackGroundInGame::OpenBG() {
    node().setActive(true);
    imageBg->art = ListImage.at(currentPageIndex());
    // Without a size from sizeFor() the picture keeps the one it has.
    if (const auto size = SetBgFitCanvas::sizeFor(engine().screenSize())) imageBg->node().setSize(*size);
}

void ListLevelBackGroundInGame::OpenBgIngame() {
    node().setActive(true);
    imageBg->node().setActive(false);
}

void ListLevelBackGroundInGame::Close() {
    node().setActive(false);
}

} // namespace spellbough
