/*
 * Brings in the background of the cursor's page at start, moving the cursor first because the page
 * number that picks the template is derived from it.
 */
#include "ingame/BackGroundController.h"

#include "core/GameManager.h"
#include "core/Progress.h"
#include "ingame/PageIndex.h"
#include "toolkit/SetBackGroundFit.h"

namespace spellbough {

void BackGroundController::onStart() {
    if (const auto newest = progress::newestLevel(GameManager::currentDataLevel)) GameManager::moveCursorTo(*newest);
    OpenBG();
}

void BackGroundController::OpenBG() {
    node().setActive(true);
    instantiate(ListBackGround.at(currentPageIndex()), node()).get<SetBackGroundFit>()->SizeCamera = SizeCamera;
}

} // namespace spellbough
