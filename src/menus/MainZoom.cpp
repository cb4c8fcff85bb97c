/*
 * Opens the main screen through a short delayed sequence, started by RunAnimation or by holding
 * the pointer on the main menu before any such sequence has begun. The second way first cuts the
 * camera to its rest view. Disabling itself at the end also ends the pointer check.
 */
#include "menus/MainZoom.h"

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "menus/ControllerUI.h"
#include "menus/MainUIController.h"

namespace spellbough {

void MainZoom::onEnable() {
    if (!GameManager::isStartedOrLoad(ObjectTag::SceneLoading) || GameManager::instance->isFirst) return;
    ControllerUI::instance->resetCamera();
    setEnabled(false);
}

void MainZoom::onUpdate(float /*dt*/) {
    const GameManager* game = GameManager::instance.get();
    if (game && game->CurrentPanel == EventID::MainMenu && isRunning && engine().input.pointer().held)
        CancelAnimation(true);
}

void MainZoom::CancelAnimation(bool isRunMAin) {
    stopAll();
    tween::cancel(node());
    cameraMain->node().setPosition({0, MaxYCam});
    cameraMain->orthographicSize = EndZoomsize;
    if (isRunMAin) RunAnimation();
}

void MainZoom::RunAnimation() {
    start(DelayShowAmimation());
}

Sequence MainZoom::DelayShowAmimation() {
    // Cleared before the wait, so that a pointer still held does not make onUpdate restart the
    // sequence each frame and put the opening off.
    isRunning = false;
    co_await seconds(0.25f);
    MainUIController::instance->runDelayOpenMain();
    setEnabled(false);
}

} // namespace spellbough
