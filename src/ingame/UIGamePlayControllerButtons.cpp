/*
 * Handles the presses of the game screen's buttons: hints, shop, settings, dictionary, bonus
 * words, menu and reward video. A paid hint runs in a fixed order: affordsHint checks the free
 * count or the gold, the board performs the hint, and chargeHint takes the payment if the board
 * accepted it. The shop is tracked by isShopOpen, which openShop sets and onShopClosed clears, and
 * the top buttons are hidden in between. Handlers that would disturb a finished level ask
 * isPlayOver first, and the delayed sequences ask again after their waits.
 */
#include "board/ExtraController.h"
#include "board/GameController.h"
#include "board/ListAnswerController.h"
#include "core/Bridge.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "dictionary/DictionaryController.h"
#include "engine/Engine.h"
#include "ingame/AnimationController.h"
#include "ingame/UIGamePlayController.h"
#include "ingame/WinController.h"

namespace spellbough {

namespace {

constexpr int greatHintCells = 5;

AnimationController& controls() {
    return *AnimationController::instance;
}

void click(Animator& button) {
    SoundController::playOnce(&SoundClips::ButtonIn);
    button.play("Click");
}

void showTopButtons(bool shown) {
    controls().btnShop->node().setActive(shown);
    controls().btnSetting->node().setActive(shown);
}

} // namespace

/// When the hint is out of reach, says so and leads to the shop.
bool UIGamePlayController::affordsHint(int freeHints, int price) {
    // A free hint is enough by itself, and gold equal to the price will do: with no free hints, a
    // price of 50 and 50 gold, the hint goes ahead and leaves 0.
    if (freeHints > 0 || GameManager::currentData.Gold >= price) return true;
    SoundController::playOnce(&SoundClips::ButtonBack);
    controls().btnShop->play("NoEnough");
    start(delayShowShop());
    return false;
}

// Must follow a successful affordsHint, which rules out a negative balance here. The free count
// goes first: with 2 free hints and 300 gold, the count drops to 1 and the gold stays at 300. The
// parameter is a reference into currentData, so the decrement is part of what SaveData stores.
void UIGamePlayController::chargeHint(int& freeHints, int price) {
    if (freeHints > 0)
        --freeHints;
    else
        GameManager::currentData.Gold -= price;
    GameManager::SaveData();
    updateUIGamePlay();
}

void UIGamePlayController::_btnHint() {
    int& freeHints = GameManager::currentData.CountHintRandom;
    if (isPlayOver() || !affordsHint(freeHints, randomHintPrice)) return;
    controls().btnHint->play("Click");

    // Lives until the handler returns, so that whatever the board stores for the hint and the
    // charge after it fall within one transaction.
    const auto together = StStorageLocal::transaction();
    // The board may have nothing to reveal. Leaving here keeps the player's free hint or gold,
    // although the button has already played its click.
    if (!ListAnswerController::instance->HintWord()) return;
    SoundController::play(&SoundClips::HintRandom, 1);
    chargeHint(freeHints, randomHintPrice);
    Bridge::instance->HintRandomCellPressed();
}

void UIGamePlayController::_btnHinGreat() {
    int& freeHints = GameManager::currentData.CountHintGreat;
    if (isPlayOver() || !affordsHint(freeHints, greatHintPrice)) return;
    controls().btnHintGreat->play("Click");

    const auto together = StStorageLocal::transaction();
    if (!ListAnswerController::instance->HintGreat(greatHintCells)) return;
    SoundController::play(&SoundClips::HintGreat, 1);
    chargeHint(freeHints, greatHintPrice);
    Bridge::instance->Hint5CellPressed();
}

// The board charges this hint when a cell is picked.
void UIGamePlayController::_btnHinChoose() {
    // Serves as a gate only: nothing is taken here, so _btnExitHintChoose can swap the panel back
    // for the button without a refund.
    if (isPlayOver() || !affordsHint(GameManager::currentData.CountHintPick, ListAnswerController::pickHintPrice))
        return;
    SoundController::play(&SoundClips::HintChoose, 1);
    PanelHintChoose->setActive(true);
    btnHintChoose->setActive(false);
    ListAnswerController::instance->HintWordRandom();
}

void UIGamePlayController::_btnExitHintChoose() {
    if (isPlayOver()) return;
    SoundController::playOnce(&SoundClips::ButtonBack);
    PanelHintChoose->setActive(false);
    btnHintChoose->setActive(true);
}

// Repeated presses while short of gold open the shop only once.
Sequence UIGamePlayController::delayShowShop() {
    if (std::exchange(isRunShowShop, true)) co_return;
    co_await seconds(0.35f);
    // The level may have ended, or the shop may have been opened by its own button, during the
    // wait.
    if (isPlayOver() || !openShop()) co_return;
    co_await seconds(0.25f);
    // Asks again because the shop can be closed within the quarter second. onShopClosed would then
    // have shown the buttons already, and hiding them now would leave them hidden with no closing
    // to bring them back.
    if (isShopOpen) showTopButtons(false);
}

void UIGamePlayController::_btnShop() {
    // openShop returns false for a shop that is already open, so a second press neither clicks nor
    // emits Open again.
    if (!isPlayOver() && openShop()) showTopButtons(false);
}

bool UIGamePlayController::openShop() {
    if (isShopOpen) return false;
    click(*controls().btnShop);
    isShopOpen = true;
    PanelShop.Open.emit();
    return true;
}

void UIGamePlayController::onShopClosed() {
    isShopOpen = false;
    // Has to come before the test below, since it shows the settings button too and would undo the
    // hiding.
    showTopButtons(true);
    // A level won behind the shop has sent the other controls away.
    if (isPlayOver()) controls().btnSetting->node().setActive(false);
    updateUIGamePlay();
}

void UIGamePlayController::_btnKnowledge() {
    // On the way to the next level the cursor has moved already, and the tree scene would move it again.
    if (isClick) return;
    click(*controls().btnKnowledge);
    engine().scenes.load(ObjectTag::SceneKnowlegest);
}

void UIGamePlayController::_btnBackToMenu() {
    if (isPlayOver()) return;
    // Also blocks _btnKnowledge and _btnPiggyBank, which test this flag, while the screen is being
    // cleared.
    isClick = true;
    SoundController::play(&SoundClips::ButtonBack);
    ListAnswerController::instance->HideBackToMainMenu();
    controls().HideAnimation();
    Bridge::instance->ShowInterstitial();
}

void UIGamePlayController::_btnSwapWord() {
    if (isPlayOver()) return;
    controls().btnSwap->play("Click");
    SoundController::play(&SoundClips::Shuffle, 0.5f);
    GameController::instance->SwapRandomListWord(0.35f);
}

void UIGamePlayController::_btnSetting() {
    if (isPlayOver()) return;
    click(*controls().btnSetting);
    settingsRequested.emit();
}

void UIGamePlayController::_btnShowBonusWord() {
    if (isPlayOver()) return;
    click(*controls().btnWordBonus);
    PanelWordExtrac->Initialize();
}

void UIGamePlayController::_btnShowMeanWord() {
    SoundController::playOnce(&SoundClips::ButtonIn);
}

void UIGamePlayController::_btnDictionaryIngame() {
    if (!isPlayOver()) openDictionary();
}

// Opened from the win screen, so there is no isPlayOver test, which would block it. The light rays
// are put out while the dictionary is up.
void UIGamePlayController::_btnDictionaryWin() {
    openDictionary();
    PanelWin->efQuangSang->setActive(false);
}

void UIGamePlayController::openDictionary() const {
    SoundController::playOnce(&SoundClips::ButtonIn);
    dictionaryController->Initialize();
}

void UIGamePlayController::onDictionaryClosed() {
    // The same dictionary also opens during play, when the win panel is inactive and its rays must
    // stay off.
    if (PanelWin->node().active()) PanelWin->efQuangSang->setActive(true);
}

void UIGamePlayController::_btnWatchVideo() {
    // A video pays nothing once the level is won, so nobody should be made to watch one.
    if (isPlayOver()) return;
    click(*controls().btnWatchVideo);
    // The reward arrives some time after the press, so payVideoReward tests for a win once more
    // instead of relying on the check above.
    Bridge::instance->ShowReward(ExecuteOnMainThread.deferred([this] { payVideoReward(); }));
}

void UIGamePlayController::payVideoReward() {
    if (GameController::instance->isCheckWin) return;
    GameManager::payReward(TypeGift::Gold, videoGold);
    // Follows the same order as the other gold rewards: pay, hold back, land. No coins fly here,
    // so the landing comes at once, and it must be for the same amount that was held back.
    holdBackGold(videoGold);
    landGold(videoGold);
    Bridge::instance->CoinIngameReward();
}

} // namespace spellbough
