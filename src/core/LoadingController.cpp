/*
 * Runs the start-up as one coroutine: it waits out the logo, loads the menu in the background with
 * activation held back, and moves the bar once a frame until the load is nearly done. Only after a
 * further pause is the bar filled and the menu let in.
 */
#include "core/LoadingController.h"

#include "core/GameManager.h"
#include "engine/Engine.h"

namespace spellbough {
namespace {

constexpr float logoSeconds = 1.833f;
constexpr float lingerSeconds = 1;
/// Just short of where a held load stops.
constexpr float readyProgress = 0.89f;

} // namespace

void LoadingController::onStart() {
    start(Loading());
}

Sequence LoadingController::Loading() {
    co_await seconds(logoSeconds);
    showProgress(0);
    const std::shared_ptr<SceneLoad> menu = engine().scenes.loadInBackground(ObjectTag::SceneMainMenu);
    menu->allowActivation = false;
    while (menu->progress < readyProgress) {
        showProgress(menu->progress);
        co_await nextFrame();
    }
    co_await seconds(lingerSeconds);
    showProgress(1);
    menu->allowActivation = true;
    if (GameManager::currentIDMap == 1) engine().scenes.load(ObjectTag::SceneGamePlay);
}

void LoadingController::showProgress(float progress) {
    imLoading->fillAmount = progress;
    // The travel is centred on 0: progress 0 puts the marker at -350, 0.5 at 0 and 1 at 350.
    imLoadingTran->setPosition({(progress - 0.5f) * barLength, 0});
}

} // namespace spellbough
