/*
 * Runs the piggy bank button on the game screen: its countdown, its looping animation, the coins
 * dropping in and the payout. runPiggyTimer derives the state from the stored coins and the
 * remaining wait, and checkAminPiggy turns it into the "off", "on" or "full" loop. The flags
 * isOff, isOn and isFull are shared guards: one set means that its loop is playing, and all three
 * set mean that a one-time animation must not be interrupted. HandleEvent clears them when such an
 * animation ends, and the next timer run picks the loop again.
 */
#include "board/GameController.h"
#include "board/WinSettlement.h"
#include "core/CoinBurst.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"
#include "engine/Engine.h"
#include "ingame/AnimationController.h"
#include "ingame/PiggyBank.h"
#include "ingame/UIGamePlayController.h"

namespace spellbough {

namespace {

constexpr int badgeChild = 3;

} // namespace

void UIGamePlayController::setUpPiggyBank() {
    if (!piggyBank::isIntroduced() || !aminPiggy->enabled()) return;
    showPiggyBank();
    if (piggyBank::coins() > 0)
        start(delayRunFull());
    else
        btnPiggyBank->child(badgeChild).setActive(false);
}

void UIGamePlayController::showPiggyBank() {
    hasPiggyBank = true;
    btnPiggyBank->setActive(true);
    aminPiggy->node().setActive(true);
    aminPiggy->onEvent.connect(*this, &UIGamePlayController::HandleEvent);
}

Sequence UIGamePlayController::delayRunFull() {
    co_await seconds(1.5f);
    if (!piggyBank::waitLeft()) playPiggyOnce("full");
}

void UIGamePlayController::runPiggyTimer() {
    if (!hasPiggyBank) return;
    const auto left = piggyBank::waitLeft();
    // No wait left means that a payout is due. The button can then be pressed even with an empty
    // piggy, whereas collectPiggy also needs coins.
    isEniblePiggyBank = !left;
    // The countdown goes with the plate that it is written on.
    txtTimePicBank->node().parent()->setActive(!isEniblePiggyBank);
    if (left) txtTimePicBank->text = piggyBank::countdownText(*left);
    collectPiggy->setActive(isEniblePiggyBank && piggyBank::coins() > 0);
    checkAminPiggy(isEniblePiggyBank);
}

void UIGamePlayController::checkAminPiggy(bool due) {
    const int coins = piggyBank::coins();
    // Picks the guard of the wanted loop. With a payout due and coins equal to piggyCapacity it is
    // isFull; one coin fewer gives isOn; with no payout due it is isOff whatever the coins. If
    // that guard is set, the loop is running and restarting it would make it jump.
    bool& guard = !due ? isOff : coins < piggyCapacity ? isOn : isFull;
    if (guard) return;
    setPiggyGuards(false);
    guard = true;

    aminPiggy->play(isOff ? "off" : isOn ? "on" : "full", true);
    btnPiggyBank->child(badgeChild).setActive(due || coins > 0);
    if (isFull) soundFullPiggyOnce();
}

// Setting all the guards makes checkAminPiggy return early, so the timer can't replace this
// animation before its end event.
void UIGamePlayController::playPiggyOnce(std::string_view animation) {
    setPiggyGuards(true);
    aminPiggy->play(animation, false);
}

void UIGamePlayController::countPiggyCoins(int from, std::function<void(int)> step) {
    btnPiggyBank->child(badgeChild).setActive(piggyBank::coins() > 0);
    // A payout during the count empties the piggy, and the text follows.
    const auto show = [step = std::move(step)](int a) { step(std::min(a, piggyBank::coins())); };
    ValueFromTo(*this, from, piggyBank::coins(), 1, show, Ease::Linear);
}

void UIGamePlayController::soundFullPiggyOnce() {
    // The win test comes first, so during a win the flag is not used up and the sound can still
    // play later.
    if (!GameController::instance->isCheckWin && !std::exchange(isSoundFullCoin, true))
        SoundController::play(&SoundClips::fullcoinPiggy);
}

void UIGamePlayController::HandleEvent(const std::string& event) {
    if (event == "end_earn_coin") {
        onPiggyFed();
    } else if (event == "particle") {
        aminPiggy->node().child(0).setActive(false).setActive(true);
        SoundController::play(&SoundClips::CoinCollect);
    } else if (event == "end_full") {
        isRunFirstAminPig = true;
        // The looping "full" ends over and over, and must not be started again each time.
        if (isOn && isOff && isFull) setPiggyGuards(false);
    }
}

void UIGamePlayController::onPiggyFed() {
    setPiggyGuards(false);
    aminPiggy->node().child(0).setActive(false);
    updateUIGamePlay();
    // Once a "full" has ended, feeding no longer plays it by hand, and the timer chooses the loop.
    if (isRunFirstAminPig) return;
    if (!piggyBank::waitLeft()) playPiggyOnce("full");
    soundFullPiggyOnce();
}

void UIGamePlayController::_btnPiggyBank() {
    // Clearing the flag in the test stops a second press from paying again before the timer
    // recomputes it. A press blocked by isClick leaves the flag as it was.
    if (isClick || !std::exchange(isEniblePiggyBank, false)) return;
    SoundController::play(&SoundClips::ButtonIn);
    // Read before the payment, whose callback sets the stored coins to 0.
    const int amount = piggyBank::coins();
    GameManager::payReward(TypeGift::Gold, amount, [] {
        StStorageLocal::SetInt(storedKeys::piggyCoins, 0);
        StStorageLocal::SetTimeDaily(engine().clock().now(), storedKeys::piggyLastPayout);
    });
    if (amount == 0) return;
    holdBackGold(amount);
    start(delayPiggyBank(amount));
}

Sequence UIGamePlayController::delayPiggyBank(int amount) {
    if (GameController::instance->isCheckWin) {
        AnimationController::instance->btnShop->play("Show");
        co_await seconds(0.75f);
    }
    // Taken after the wait, because the win screen moves the piggy bank and the coins should start
    // from where it is by then.
    const Vec2 slot = btnPiggyBank->child(badgeChild).child(0).worldPosition();
    flyCoins(imageGoldFly, *parentimagegold, slot, aimAtGoldCounter(), CoinStart::Together);
    // Lets the next timer run choose a loop that fits the emptied piggy.
    setPiggyGuards(false);
    co_await seconds(coinBurstSeconds);
    landCoins(amount, imageGold, [this](int a) { changeValueGold(a); });
}

} // namespace spellbough
