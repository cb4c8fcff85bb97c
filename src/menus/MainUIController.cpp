#include "menus/MainUIController.h"

#include "core/EventDispatcher.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"
#include "engine/Engine.h"
#include "menus/ControllerUI.h"
#include "menus/DailyCard.h"
#include "menus/DailyGiftController.h"
#include "menus/MainZoom.h"
#include "menus/MenuRules.h"
#include "menus/PanelChange.h"

namespace spellbough {

using EventDispatcherExtension::PostEvent;

namespace {

/// The player may have moved on while the card waited to come up.
bool isFreeForDailyGift() {
    const EventID panel = GameManager::instance->CurrentPanel;
    return (panel == EventID::MainMenu || panel == EventID::PanelListGroup) && !panelChange::isUnderWay();
}

void openDailyGift(Component& sender) {
    if (!isFreeForDailyGift()) return;
    PostEvent(sender, EventID::CloseMain);
    PostEvent(sender, EventID::PanelDailyGift);
}

Sequence dailyGiftCheck(Handle<Component> sender) {
    if (DailyGiftController::isTodaysCardDue()) {
        co_await ControllerUI::instance->popups->turn(realSeconds(0.5f));
        openDailyGift(*sender);
    }
    // The count can be left on the thank-you by a game closed just after the Like. That reopens the panel, but a day
    // whose card is paid deals no other.
    if (StStorageLocal::GetInt(storedKeys::dailyCardLikes) == dailyCard::thankedLike &&
        DailyGiftController::isTodaysCardDue()) {
        co_await ControllerUI::instance->popups->turn(realSeconds(1));
        // It may have waited behind the card that came up just before it, and that one may have been paid.
        if (DailyGiftController::isTodaysCardDue()) openDailyGift(*sender);
    }
}

} // namespace

void MainUIController::onCreate() {
    if (!instance) instance = this;
    if (SoundController* sound = SoundController::instance.get())
        sound->PlayMusicBg(sound->ListbgMAinMenuLoop.at(0), 1);
    AminSun->onEvent.connect(*this, [this](const std::string& event) {
        if (event == "end_in") AminSun->play("idle", true);
    });
}

void MainUIController::onEnable() {
    isRun = false;
}

void MainUIController::onUpdate(float /*dt*/) {
    if (GameManager::instance && engine().input.pointer().pressed) GameManager::instance->isEnibleShowDailyGift = true;
}

void MainUIController::onDisable() {
    isrun = false;
    isEnibleClick = false;
}

void MainUIController::OpenMain() {
    updateUI();
    if (const std::optional<int> level = menuRules::frontierLevel(GameManager::currentDataLevel)) {
        GameManager::currentIDMap = *level;
        txtLevelPlay->text = "LEVEL " + std::to_string(*level);
    }
    showTree();
    if (!GameManager::instance->isFirst) return runDelayOpenMain();

    currentMainZoom->RunAnimation();
    node().setActive(false);
    for (const Handle<Node>& item : ListGoMain) item->setActive(false);
}

void MainUIController::updateUI() {
    txtGold->text = std::to_string(GameManager::currentData.Gold);
    txtKnowLedge->text = std::to_string(GameManager::currentData.KnowLedge);
}

void MainUIController::showTree() {
    TreeGO->setActive(true);
    if (!home) {
        TreeGO->destroyChildren();
        home = instantiate(homeScenery, *TreeGO);
    }
    home->setActive(true).child(0).setActive(true);
}

void MainUIController::hideTree() {
    if (home) home->child(0).setActive(false);
}

void MainUIController::RunSHOWDAILY() {
    node().setActive(true);
    if (!GameManager::instance->isEnibleShowDailyGift || std::exchange(isRun, true)) return;
    // On the bus, because the browser may ask while this screen is still closing, which would cut the check short.
    EventDispatcher::Instance().start(dailyGiftCheck(*this));
}

Sequence MainUIController::delayOpenRate() {
    co_await ControllerUI::instance->popups->turn(seconds(1.5f));
    if (panelChange::isUnderWay()) co_return;
    PostEvent(*this, EventID::CloseMain);
    ControllerUI::instance->openRatePrompt();
}

void MainUIController::_btnPlay() {
    if (panelChange::isUnderWay()) return;
    stop("delayOpenRate");
    SoundController::playOnce(&SoundClips::ButtonIn);
    menuRules::moveCursorToLevelToPlay();
    PostEvent(*this, EventID::InGame);
    stopOpening();
    start(leavingToPlay());
}

void MainUIController::_btnSetting() {
    leaveFor(EventID::PanelSetting);
}

void MainUIController::_btnShop() {
    leaveFor(EventID::PanelShop);
}

void MainUIController::leaveFor(EventID panel) {
    // The shop button can be pressed from a coin flight's layer even while this screen is closing.
    if (!isEnibleClick || !node().blocksPointer || panelChange::isUnderWay()) return;
    SoundController::playOnce(&SoundClips::ButtonIn);
    panelChange::after(0, [this, panel] {
        GameManager::instance->CurrentPanel = panel;
        PostEvent(*this, EventID::CloseMain);
        panelChange::postAfter(0.25f, panel);
    });
}

void MainUIController::_btnDailyGift() {
    SoundController::playOnce(&SoundClips::ButtonIn);
    if (DailyGiftController::isTodaysCardDue())
        openDailyGift(*this);
    else
        giftRefused.emit();
}

} // namespace spellbough
