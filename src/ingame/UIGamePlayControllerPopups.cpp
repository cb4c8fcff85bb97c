/*
 * Shows the popups that interrupt a level: the rating prompt, the level 12 gift and the
 * introductions of the piggy bank and the challenge. Each opening sequence waits for its turn in
 * the shared popups queue and gives up if play has ended by then. Stored flags decide whether the
 * gift, the piggy bank and the rating prompt are offered. The introductions spend their flag once
 * the popup is really open, while the gift spends its flag when it is taken.
 */
#include "board/GameController.h"
#include "board/ListAnswerController.h"
#include "core/CoinBurst.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"
#include "engine/Engine.h"
#include "ingame/AnimationController.h"
#include "ingame/PiggyBank.h"
#include "ingame/TutorialController.h"
#include "ingame/UIGamePlayController.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {

namespace {

constexpr float openingDelay = 1;
constexpr float openingSeconds = 0.5f;
constexpr float closingSeconds = 0.35f;
constexpr float smallCardScale = 0.9f;

constexpr int firstRateLevel = 16;
constexpr int levelsBetweenRatePrompts = 5;

} // namespace

void UIGamePlayController::offerRatePrompt() {
    const int level = GameManager::currentIDMap;
    // Passes at levels 16, 21, 26 and so on; level 18 leaves a remainder of 2 and is skipped. The
    // first test is needed as well, since level 11 gives -5, whose remainder is 0.
    if (level < firstRateLevel || (level - firstRateLevel) % levelsBetweenRatePrompts != 0) return;
    if (GameManager::instance->CountShowRate == 0 && StStorageLocal::GetBool(storedKeys::ratePrompt))
        start(delayOpenRate());
}

// The prompt counts its own half second more once its turn has come.
Sequence UIGamePlayController::delayOpenRate() {
    co_await popups->turn(seconds(0.5f));
    if (!isPlayOver()) PanelRate.Initialize.emit();
}

/// Leaves the popup inactive, for another day, if the level has ended in the meantime.
Sequence UIGamePlayController::openOneTimePopup(Handle<Node> popup) {
    co_await popups->turn(seconds(openingDelay));
    if (isPlayOver()) co_return;
    SoundController::play(&SoundClips::ListPopupPackSale);
    openPopup(*popup, openingSeconds, smallCardScale);
}

Sequence UIGamePlayController::closeOneTimePopup(Handle<Node> popup) {
    closePopup(*popup, closingSeconds, smallCardScale);
    // Keeps the node active until the card has finished shrinking. Callers that await this
    // sequence continue once the popup is gone.
    co_await seconds(closingSeconds);
    popup->setActive(false);
}

void UIGamePlayController::OpenPanelPanelLevel12() {
    if (StStorageLocal::GetBool(storedKeys::level12Gift)) start(delayOpenPanelPanelLevel12());
}

Sequence UIGamePlayController::delayOpenPanelPanelLevel12() {
    co_await openOneTimePopup(panelGiftLevel12);
}

// The flag is stored with the gold, so the gift is offered until it is taken and never pays twice.
void UIGamePlayController::_btnClosePanelLevel12() {
    if (!StStorageLocal::GetBool(storedKeys::level12Gift)) return;
    GameManager::payReward(TypeGift::Gold, level12Gold,
                           [] { StStorageLocal::SetBool(storedKeys::level12Gift, false); });
    holdBackGold(level12Gold);
    start(delayClosePanelPanelLevel12());
}

Sequence UIGamePlayController::delayClosePanelPanelLevel12() {
    // The gold was paid before this started, so the flight is display alone. landGold must get the
    // same amount that was held back.
    flyCoins(imageGoldFly, *imageInstan, imageInstan->worldPosition(), aimAtGoldCounter());
    co_await seconds(coinBurstSeconds);
    landGold(level12Gold);
    co_await closeOneTimePopup(panelGiftLevel12);
}

void UIGamePlayController::OpenPanelPiggyBank() {
    if (!piggyBank::isIntroduced()) start(delayOpenPanelPiggyBank());
}

Sequence UIGamePlayController::delayOpenPanelPiggyBank() {
    co_await openOneTimePopup(PanelPiggyBank);
    // Still inactive means that the level ended first. The flag then stays set and the
    // introduction can be offered again.
    if (!PanelPiggyBank->active()) co_return;
    // The popup never comes back, so the coins that it promises are stored with its flag.
    const auto together = StStorageLocal::transaction();
    StStorageLocal::SetBool(storedKeys::piggyIntroduction, false);
    StStorageLocal::SetInt(storedKeys::piggyCoins, piggyStartingCoins);
    // A payout stores the current time under this key. Dating it a month back keeps the first wait
    // from starting at this moment.
    StStorageLocal::SetTimeDaily(addMonths(engine().clock().now(), -1), storedKeys::piggyLastPayout);
}

void UIGamePlayController::_btnClosePanelPiggyBank() {
    // showPiggyBank sets this flag as the closing begins, so a later press neither repeats the
    // closing nor connects HandleEvent twice.
    if (hasPiggyBank) return;
    SoundController::play(&SoundClips::ButtonBack);
    start(delayClosePanelPiggyBank());
}

Sequence UIGamePlayController::delayClosePanelPiggyBank() {
    showPiggyBank();
    // The starting coins are stored already, but the display begins at 0 so that the count at the
    // end can climb to them.
    ChangeValueCoin(0);
    AnimationController::instance->btnPiggyBank->play("Show");
    co_await closeOneTimePopup(PanelPiggyBank);
    playPiggyOnce("ear_coin");
    SoundController::play(&SoundClips::addCoinPiggy);
    co_await seconds(1);
    countPiggyCoins(0, [this](int a) { ChangeValueCoin(a); });
}

void UIGamePlayController::OpenpanelChallegne() {
    // The flag is set by the first call, so later ones start nothing.
    if (!std::exchange(issOpenChallegne, true)) start(delayOpenpanelChallegne());
}

Sequence UIGamePlayController::delayOpenpanelChallegne() {
    co_await openOneTimePopup(panelChallegne);
    if (panelChallegne->active()) StStorageLocal::SetBool(storedKeys::challengeIntroduction, false);
}

void UIGamePlayController::_btnClosepanelChallegne() {
    constexpr const char* closing = "delayClosepanelChallegne";
    // The card can still be pressed while it shrinks. The name given to start lets this test find
    // the running sequence and ignore the press.
    if (isPlaying(closing)) return;
    SoundController::playOnce(&SoundClips::ButtonBack);
    start(delayClosepanelChallegne(), closing);
}

Sequence UIGamePlayController::delayClosepanelChallegne() {
    co_await closeOneTimePopup(panelChallegne);
    // Empties the board's list before destroying the markers, so it holds no handles to destroyed
    // nodes. A marker may be gone already, hence the null test.
    for (const auto& marker : std::exchange(ListAnswerController::instance->ListGoTutChangleWord, {})) {
        if (marker) marker->destroy();
    }
}

} // namespace spellbough
