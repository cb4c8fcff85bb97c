/*
 * Refreshes the gold text at each activation and returns the offer list to its starting position
 * whenever the page is initialized.
 */
#include "menus/ShopController.h"

#include "core/GameManager.h"
#include "core/SoundController.h"

namespace spellbough {

void ShopController::onEnable() {
    txtGold->text = std::to_string(GameManager::currentData.Gold);
}

void ShopController::Initialize() {
    node().setActive(true);
    ScrollviewGO->setPosition(listPosition);
}

void ShopController::_btnBack() {
    SoundController::playOnce(&SoundClips::ButtonBack);
}

} // namespace spellbough
