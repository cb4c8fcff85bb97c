/*
 * Moves the logo on to its idle animation, either when "end_in" arrives or directly from Show on
 * later showings.
 */
#include "menus/LogoAnimation.h"

#include "core/GameManager.h"

namespace spellbough {

void LogoAnimation::onEnable() {
    if (!GameManager::isStartedOrLoad(ObjectTag::SceneLoading)) return;
    // Keeps a repeated activation from adding a second handler.
    currentAmin->onEvent.disconnect(*this);
    currentAmin->onEvent.connect(*this, [this](const std::string& event) {
        if (event == "end_in") currentAmin->play("idle", true);
    });
}

void LogoAnimation::Show() {
    if (!std::exchange(GameManager::instance->isFirst, false)) currentAmin->play("idle", true);
}

} // namespace spellbough
