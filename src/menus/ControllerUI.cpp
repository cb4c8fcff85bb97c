/*
 * Switches the menu's panels in answer to events. `onStart` ties each event to one handler and
 * then posts the first events itself. Opening handlers write `CurrentPanel` and closing ones write
 * `LastPanel`; some closing handlers first read `LastPanel` to learn which panel has to come back.
 * Both values live in the game manager, which is how the word game can influence the panel that a
 * new visit starts with.
 */
#include "menus/ControllerUI.h"

#include "core/Bridge.h"
#include "core/EventDispatcher.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "engine/Engine.h"
#include "menus/DailyGiftController.h"
#include "menus/GoldFlyUIControl.h"
#include "menus/ListGroupController.h"
#include "menus/ListPageController.h"
#include "menus/MainUIController.h"
#include "menus/MainZoom.h"
#include "menus/QuestController.h"
#include "menus/RankController.h"
#include "menus/SettingController.h"
#include "menus/ShopInGamePlay.h"

namespace spellbough {

namespace {

// Slightly shorter than `leaveSeconds`, so the fade is over before the word game's scene may take
// over.
constexpr float musicDipSeconds = 0.325f;
/// As long as the main screen's Play animation.
constexpr float leaveSeconds = 0.35f;

EventID& currentPanel() {
    return GameManager::instance->CurrentPanel;
}

EventID& lastPanel() {
    return GameManager::instance->LastPanel;
}

} // namespace

void ControllerUI::onCreate() {
    // A component that is turned off here never becomes `instance`.
    if (!GameManager::isStartedOrLoad(ObjectTag::SceneLoading)) return setEnabled(false);
    if (!instance) instance = this;
}

void ControllerUI::onStart() {
    // Listeners come first: the events posted by `openFirstPanel` are answered by these same
    // handlers.
    registerHandlers();
    openFirstPanel();
    Bridge::instance->HideBanner();
}

void ControllerUI::registerHandlers() {
    using enum EventID;
    // An event without an entry here does not reach this class, so a new panel needs its opening
    // and closing events added.
    constexpr std::pair<EventID, void (ControllerUI::*)()> handlers[] = {
        {MainMenu, &ControllerUI::OnMain},
        {InGame, &ControllerUI::OnInGame},
        {Tree, &ControllerUI::OnTreee},
        {PanelComplete, &ControllerUI::OnPanelComplete},
        {ClosePanelComplete, &ControllerUI::OnClosePanelComplete},
        {PanelDailyGift, &ControllerUI::OnPanelDaily},
        {ClosePanelDailyGift, &ControllerUI::OnClosePanelDaily},
        {ClosePanelBonus, &ControllerUI::OnClosePanelBonusWord},
        {PanelListGroup, &ControllerUI::OnPanelListGroup},
        {ClosePanelListGroup, &ControllerUI::OnClosePanelListGroup},
        {PanelListPage, &ControllerUI::OnPanelListPage},
        {ClosePanelListPage, &ControllerUI::OnClosePanelListPage},
        {PanelQuest, &ControllerUI::OnPanelQuest},
        {ClosePanelQuest, &ControllerUI::OnClosePanelQuest},
        {PanelReward, &ControllerUI::OnPopupReward},
        {ClosePanelReward, &ControllerUI::OnClosePopupReward},
        {PanelSetting, &ControllerUI::OnPanelSetting},
        {ClosePanelSetting, &ControllerUI::OnClosePanelSetting},
        {PanelShop, &ControllerUI::OnPanelShop},
        {ClosePanelShop, &ControllerUI::OnClosePanelShop},
        {CloseTreeee, &ControllerUI::OnCloseTreee},
        {CloseIngame, &ControllerUI::OnCloseIngame},
        {CloseMain, &ControllerUI::OnCloseMain},
    };
    // The lambda copies the entry, because the table is a local that is gone when the events
    // arrive.
    for (const auto& entry : handlers)
        EventDispatcherExtension::RegisterListener(*this, entry.first, [this, entry] { (this->*entry.second)(); });
}

// Any value but InGame leads to the main screen. InGame is left behind by `delayLoadIngame` and by
// the win screen's Next button, so a player coming back from a level lands in the browser.
void ControllerUI::openFirstPanel() {
    if (currentPanel() != EventID::InGame) return post(EventID::MainMenu);
    // Also leaves CloseMain in `LastPanel`, which is what makes `OnClosePanelSetting` bring up the
    // main screen after a replayed tutorial.
    post(EventID::CloseMain);
    // Reading the flag clears it, so the settings open once and the following visit gets the
    // browser.
    const bool replayedTutorial = std::exchange(GameManager::instance->isShowtutSetting, false);
    post(replayedTutorial ? EventID::PanelSetting : EventID::PanelListGroup);
}

void ControllerUI::post(EventID event) {
    EventDispatcherExtension::PostEvent(*this, event);
}

// Resets both the pan and the zoom.
void ControllerUI::resetCamera() const {
    cameraMain->node().setPosition({0, 0});
    cameraMain->orthographicSize = Camera::standardSize;
}

// Bypasses the events, so `CurrentPanel` and `LastPanel` stay as they were.
void ControllerUI::openRatePrompt() const {
    RateController->Initialize();
}

void ControllerUI::OnMain() {
    currentPanel() = EventID::MainMenu;
    // The rate prompt can lead here from over the browser, which would otherwise stay on top of the main screen.
    if (GroupController->isOpen()) GroupController->Close();
    MainController->OpenMain();
}

void ControllerUI::OnCloseMain() {
    MainController->CloseMain();
    lastPanel() = EventID::CloseMain;
}

void ControllerUI::OnInGame() {
    start(delayLoadIngame());
}

// Loads the word game while the main screen plays its exit. The scene is held back for
// `leaveSeconds`, because a quick load would otherwise cut off the animation and the music fade.
Sequence ControllerUI::delayLoadIngame() {
    // Set before the scene changes, for `openFirstPanel` to find on the way back.
    currentPanel() = EventID::InGame;
    const std::shared_ptr<SceneLoad> wordGame = engine().scenes.loadInBackground(ObjectTag::SceneGamePlay);
    wordGame->allowActivation = false;
    SoundController::instance->FadeMusic(musicDipSeconds);
    co_await seconds(leaveSeconds);
    wordGame->allowActivation = true;
}

void ControllerUI::OnCloseIngame() {
    engine().scenes.load(ObjectTag::SceneMainMenu);
    lastPanel() = EventID::CloseIngame;
}

void ControllerUI::OnTreee() {
    currentPanel() = EventID::Tree;
}

void ControllerUI::OnCloseTreee() {
    lastPanel() = EventID::Tree;
}

// Only records the state; no panel is opened from here.
void ControllerUI::OnPanelComplete() {
    currentPanel() = EventID::PanelComplete;
}

void ControllerUI::OnClosePanelComplete() {
    lastPanel() = EventID::ClosePanelComplete;
}

void ControllerUI::OnClosePanelBonusWord() {
    lastPanel() = EventID::ClosePanelBonus;
}

void ControllerUI::OnPanelDaily() {
    // Swaps in the new value and keeps the old one, which is the panel that the card covers.
    const EventID underneath = std::exchange(currentPanel(), EventID::PanelDailyGift);
    // Only these two panels are restored by `OnClosePanelDaily`. From any other, `LastPanel` keeps
    // its earlier value. Opened over the browser, for example, the card leaves PanelListGroup in
    // `LastPanel` and PanelDailyGift in `CurrentPanel`, and closing it puts PanelListGroup back
    // into `CurrentPanel`.
    if (underneath == EventID::MainMenu || underneath == EventID::PanelListGroup) lastPanel() = underneath;
    DailyGiftController->Initialize();
}

void ControllerUI::OnClosePanelDaily() {
    DailyGiftController->Close();
    // Read before anything is posted and before the last line overwrites it.
    const EventID underneath = lastPanel();
    if (underneath == EventID::MainMenu) post(EventID::MainMenu);
    // The browser stayed open.
    if (underneath == EventID::PanelListGroup) currentPanel() = EventID::PanelListGroup;
    lastPanel() = EventID::ClosePanelDailyGift;
}

void ControllerUI::OnPanelListGroup() {
    currentPanel() = EventID::PanelListGroup;
    GroupController->Open();
}

void ControllerUI::OnClosePanelListGroup() {
    GroupController->Close();
    MainController->currentMainZoom->CancelAnimation(false);
    // `OnClosePanelShop` looks for this value to decide whether the browser has to be reopened.
    lastPanel() = EventID::ClosePanelListGroup;
}

void ControllerUI::OnPanelListPage() {
    currentPanel() = EventID::PanelListPage;
    PageController->Open();
    // The banner belongs to the page list: it goes up here and comes down in
    // `OnClosePanelListPage`.
    Bridge::instance->ShowBanner();
}

void ControllerUI::OnClosePanelListPage() {
    PageController->Close();
    Bridge::instance->HideBanner();
    lastPanel() = EventID::ClosePanelListPage;
}

void ControllerUI::OnPanelQuest() {
    currentPanel() = EventID::PanelQuest;
    QuestController->Open();
}

void ControllerUI::OnClosePanelQuest() {
    QuestController->Close();
    lastPanel() = EventID::ClosePanelQuest;
}

void ControllerUI::OnPopupReward() {
    currentPanel() = EventID::PanelReward;
    GoldController->Open();
}

void ControllerUI::OnClosePopupReward() {
    GoldController->Close();
    lastPanel() = EventID::ClosePanelReward;
}

void ControllerUI::OnPanelSetting() {
    currentPanel() = EventID::PanelSetting;
    SettingController->Open();
}

void ControllerUI::OnClosePanelSetting() {
    SettingController->Close();
    // Holds if the main screen was the last thing closed before the settings, so it is brought
    // back. The next line then replaces the value, and a later close does not act on it again.
    if (lastPanel() == EventID::CloseMain) post(EventID::MainMenu);
    lastPanel() = EventID::ClosePanelSetting;
}

void ControllerUI::OnPanelShop() {
    currentPanel() = EventID::PanelShop;
    ShopController->Open();
    Bridge::instance->HideBanner();
}

void ControllerUI::OnClosePanelShop() {
    // Both tests use this copy, so they judge the state from before the posts whatever the
    // handlers write. At most one can match: the shop returns to the main screen or to the
    // browser, and after any other panel it reopens nothing.
    const EventID closedForShop = lastPanel();
    if (closedForShop == EventID::CloseMain) post(EventID::MainMenu);
    if (closedForShop == EventID::ClosePanelListGroup) post(EventID::PanelListGroup);
    lastPanel() = EventID::ClosePanelShop;
}

} // namespace spellbough
