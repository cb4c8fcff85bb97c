/*
 * Picks the tile's face and number from its status once, at start, and on a press points the level
 * and group cursors at its level before loading the word game.
 */
#include "menus/MapController.h"

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "menus/PanelChange.h"

namespace spellbough {

void MapController::onStart() {
    Lock->setActive(currentStatus == StatusLevel::Lock);
    During->setActive(currentStatus == StatusLevel::During);
    Normal->setActive(currentStatus == StatusLevel::Complete);
    txID->node().setActive(currentStatus != StatusLevel::Lock);
    txID->text = std::to_string(IDMap);
}

void MapController::_btnMapSelect() {
    SoundController::playOnce(&SoundClips::ButtonIn);
    // A locked tile still clicks, but leaves the cursors alone.
    if (currentStatus == StatusLevel::Lock) return;
    GameManager::currentIDMap = IDMap;
    GameManager::currentIDGroup = IDGroup;
    panelChange::jumpToWordGame();
}

} // namespace spellbough
