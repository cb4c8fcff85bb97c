#include "treegame/UITreeController.h"

#include "core/Bridge.h"
#include "core/ObjectTag.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "toolkit/PopupMotion.h"
#include "tree/TreeEvents.h"
#include "tree/TreeGenerator.h"
#include "treegame/GPC.h"
#include "treegame/RewardController.h"

namespace spellbough {

namespace {

constexpr const char* openingPopup = "openPopup";
constexpr const char* closingPopup = "closePopup";

/// The word level that leaving the tree leads to; none when it leads to the menu. Only a won level is left behind.
std::optional<int> levelAfterTree() {
    if (GameManager::instance->isUnlockListGroup || GameManager::instance->isShowtutSetting) return std::nullopt;
    const LevelDataWord* level = GameManager::findLevel(GameManager::currentIDMap);
    if (level && level->StatusLevel == StatusLevel::Complete) level = GameManager::findLevel(level->IDLevel + 1);
    return level ? std::optional(level->IDLevel) : std::nullopt;
}

void addEntry(Node& list, const Template& recipe, int count) {
    if (count > 0) instantiate(recipe, list).child(1).get<Text>()->text = std::to_string(count);
}

} // namespace

void UITreeController::onStart() {
    if (!instance) instance = this;
    treeEvents().onTreeDied.connect(*this, &UITreeController::_openPanelPopup);
    if (RewardController::instance->curentTree != TypeTree::Main) Init();
    const auto level = levelAfterTree();
    txtLevel->text = level ? "LEVEL " + std::to_string(*level) : "MAIN MENU";
    if (isTutorialOwed()) start(openTutorial());
}

void UITreeController::Init() {
    txtGold->text = std::to_string(GameManager::currentData.Gold);
    txtKnowledge->text = std::to_string(GameManager::currentData.KnowLedge);
    showScreenButtons(true);
    Bridge::instance->ShowBanner();
}

void UITreeController::showScreenButtons(bool shown) const {
    ButtonNextLevel->setActive(shown);
    ButtonReGrow->setActive(shown);
}

// The tutorial

bool UITreeController::isTutorialOwed() {
    return StStorageLocal::GetBool(isEnbleTutorialTree);
}

Sequence UITreeController::openTutorial() {
    Bridge::instance->HideBanner();
    GPC::instance->playing = false;
    isShowTut = true;
    // The player may have opened the picker meanwhile. The pages come once it has closed.
    co_await popups->turn(seconds(0.8f));
    panelTutorialStep1->setActive(true);
    setactivePage(0);
}

void UITreeController::finishPages() {
    GPC::instance->playing = true;
    start(showSlicingHint());
    panelTutorialStep1->setActive(false);
    isShowTut = false;
}

Sequence UITreeController::showSlicingHint() {
    co_await popups->turn(seconds(1));
    // A slash within that second has completed the tutorial, and nothing would hide the hint again.
    if (isTutorialOwed()) SetShowTutorial(true);
    Bridge::instance->ShowBanner();
}

void UITreeController::SetShowTutorial(bool isShow) {
    panelTutorial->setActive(isShow);
    if (!isShow && isTutorialOwed()) StStorageLocal::SetBool(isEnbleTutorialTree, false);
}

// The end-of-tree popup

void UITreeController::tally(TypeGift type, int amount) {
    switch (type) {
    case TypeGift::Gold: CountGold += amount; break;
    case TypeGift::HintRandom: CountHintR += amount; break;
    case TypeGift::HintPick: CountHintC += amount; break;
    case TypeGift::HintGreat: CountHintG += amount; break;
    default: break;
    }
}

void UITreeController::_openPanelPopup() {
    openPanelPopup(true);
}

void UITreeController::openPanelPopup(bool isByItself) {
    // Or a closing still under way would take the reopened popup with it.
    stop(closingPopup);
    start(openPopup(isByItself), openingPopup);
}

Sequence UITreeController::openPopup(bool isByItself) {
    isPopup = true;
    constexpr float openingDelay = 0.01f;
    if (isByItself) {
        co_await popups->turn(seconds(openingDelay));
    } else {
        co_await seconds(openingDelay);
    }
    PanelPopup->node().setActive(true);
    PanelPopup->play(isShowNext ? "OpenNext" : "Open");
    // Back lies above the popup, and leaves once the popup is up: a quick second press would leave before it is seen.
    takePressesOnceIn(*btnBack, openingSeconds);
    showScreenButtons(false);
    btnWatchVideo->setActive(!isWatchVideo);
    btnNextLEvel->setActive(true);
    listCollected();
}

void UITreeController::listCollected() {
    parentGoldGift->parent()->setActive(CountGold > 0 || isShowNext);
    addEntry(*parentGoldGift, itemTreeNew, isShowNext ? 1 : 0);
    addEntry(*parentGoldGift, itemGold, std::exchange(CountGold, 0));

    parentHintGift->parent()->setActive(hasCollectedHints());
    addEntry(*parentHintGift, itemHintChosse, std::exchange(CountHintC, 0));
    addEntry(*parentHintGift, itemHintGreat, std::exchange(CountHintG, 0));
    addEntry(*parentHintGift, itemHintRandom, std::exchange(CountHintR, 0));
}

Sequence UITreeController::closePopup() {
    PanelPopup->play(isShowNext ? "CloseNext" : "Close");
    co_await seconds(exitSeconds);
    PanelPopup->node().setActive(false);
}

// The buttons

void UITreeController::_btnReplay() {
    SoundController::playOnce(&SoundClips::ButtonIn);
    Bridge::instance->ShowReward(ExecuteOnMainThread.deferred([this] { regrow(); }));
}

void UITreeController::regrow() {
    RewardController& hub = *RewardController::instance;
    ++hub.CountRePlayCutTree;
    hub.CurrrentTree->generateTree(0, 0, 0);
    isWatchVideo = true;
    // The old tree may have died during the video, whose stopped clock has kept that popup waiting.
    stop(openingPopup);
    start(closePopup(), closingPopup);
    showScreenButtons(true);
    Bridge::instance->RegrowTreeReward();
}

void UITreeController::_btnBack() {
    SoundController::playOnce(&SoundClips::ButtonBack);
    if (!isclick && hasCollected() && (!isPopup || isWatchVideo)) return openPanelPopup(false);
    start(leave());
}

void UITreeController::_btnNextLevel() {
    SoundController::playOnce(&SoundClips::ButtonIn);
    start(leave());
}

Sequence UITreeController::leave() {
    if (std::exchange(isclick, true)) co_return;
    // A popup still waiting for its turn would come up over the way out.
    stop(openingPopup);
    leaving.emit();
    co_await closePopup();
    const auto level = levelAfterTree();
    if (level) {
        GameManager::moveCursorTo(*level);
    } else {
        // This is how the menu knows that the player comes back from play.
        GameManager::instance->CurrentPanel = EventID::InGame;
    }
    engine().scenes.load(level ? ObjectTag::SceneGamePlay : ObjectTag::SceneMainMenu);
    Bridge::instance->HideBanner();
}

} // namespace spellbough
