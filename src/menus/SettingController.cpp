#include "menus/SettingController.h"

#include "core/Bridge.h"
#include "core/EventDispatcher.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "menus/PanelChange.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {
namespace {

constexpr float motionSeconds = 0.25f;
constexpr float smallCardScale = 0.5f;
constexpr int tutorialLevel = 1;

void follow(void (Bridge::*link)()) {
    SoundController::playOnce(&SoundClips::ButtonIn);
    std::invoke(link, *Bridge::instance);
}

} // namespace

void SettingController::Open() {
    stopAll();
    openPopup(node(), motionSeconds, smallCardScale);
    // Back is on the card, which takes presses once it has grown in.
    isEnibleClick = true;
}

void SettingController::Close() {
    stopAll();
    SoundController::playOnce(&SoundClips::ButtonBack);
    isEnibleClick = false;
    closePopup(node(), motionSeconds, smallCardScale, Ease::Linear);
    after(motionSeconds, [this] { node().setActive(false); });
}

void SettingController::_btnBack() {
    // Once Help has been pressed the panel state has to stay as it is, or the menu would not come back here.
    if (isEnibleClick && !panelChange::isUnderWay())
        EventDispatcherExtension::PostEvent(*this, EventID::ClosePanelSetting);
}

void SettingController::_btnHelp() {
    if (panelChange::isUnderWay()) return;
    SoundController::playOnce(&SoundClips::ButtonIn);
    GameManager::instance->isShowtutSetting = true;
    GameManager::moveCursorTo(tutorialLevel);
    EventDispatcherExtension::PostEvent(*this, EventID::InGame);
}

void SettingController::_btnTreeHelp() {
    if (panelChange::isUnderWay()) return;
    SoundController::playOnce(&SoundClips::ButtonIn);
    // The replay ends by loading the menu afresh, so the card need not come back.
    dropPresses(node().child(1));
    shrinkOut(node().child(1), motionSeconds, smallCardScale);
    treeTutorialRequested.emit();
}

void SettingController::_btnRate() {
    follow(&Bridge::btnRate);
}

void SettingController::_btnMoreGame() {
    follow(&Bridge::btnMoreGame);
}

void SettingController::_btnProxy() {
    follow(&Bridge::btnProxy);
}

void SettingController::_btnFacebook() {
    follow(&Bridge::btnFacebook);
}

void SettingController::_btnIntageram() {
    follow(&Bridge::btnIntageram);
}

} // namespace spellbough
