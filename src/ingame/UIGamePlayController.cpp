/*
 * Keeps the gold counter in step with coins that are still flying, and runs the display from the
 * start of a level to its win. onStart() offers the popups that the level number calls for, then
 * settles gold and a jar left over from earlier. The player's record can run ahead of the counter
 * by `goldInFlight`: holdBackGold() raises that amount, and landGold() or landCoins() lowers it
 * and counts up. ShowWin() waits for the popup queue, clears the display and opens the win panel.
 */
#include "ingame/UIGamePlayController.h"

#include "board/BoardLinks.h"
#include "board/BonusJar.h"
#include "board/GameController.h"
#include "board/UnclaimedGold.h"
#include "board/WordResultController.h"
#include "core/CoinBurst.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "dictionary/DictionaryController.h"
#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "ingame/AnimationController.h"
#include "ingame/PiggyBank.h"
#include "ingame/TutorialController.h"
#include "ingame/WinController.h"
#include "toolkit/CountUp.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {

namespace {

constexpr int controlsCardLevel = 5;
constexpr int giftLevel = 12;
constexpr int piggyLevel = 25;
constexpr float dictionaryButtonSeconds = 0.35f;

void showFreeHints(const Node& button, int count) {
    // The price tag and the badge exclude each other: a count of 0 shows the tag, a count of 3
    // shows the badge reading "3".
    button.child(1).setActive(count <= 0);
    button.child(2).setActive(count > 0).child(0).get<Text>()->text = std::to_string(count);
}

} // namespace

void UIGamePlayController::onCreate() {
    if (!GameManager::isStartedOrLoad(ObjectTag::SceneLoading)) {
        setEnabled(false);
        return;
    }
    if (!instance) instance = this;
    engine().targetFrameRate = 60;

    SoundController::play(&SoundClips::StartGame, 1);
    SoundController& sound = *SoundController::instance;
    sound.PlayMusicBg(engine().cosmeticRandom().pick(sound.ListbgIngameLooop), 1);

    updateUIGamePlay();
}

void UIGamePlayController::onEnable() {
    currrentGold = GameManager::currentData.Gold;
}

void UIGamePlayController::onStart() {
    const int level = GameManager::currentIDMap;
    if (level == 1) {
        PanelTutorial->OpenLevel1();
        GameManager::instance->isEnibleShowDailyGift = true;
    }
    if (level == controlsCardLevel) PanelTutorial->OpenLevel5();
    // Unlike the level-5 card, which is offered on that level alone, these two are called on every
    // later level as well: level 30 calls both.
    if (level >= giftLevel) OpenPanelPanelLevel12();
    if (level >= piggyLevel) OpenPanelPiggyBank();
    // After the one-time popups, whose turns come first.
    offerRatePrompt();
    setUpPiggyBank();
    payUnclaimedGold();
    payJarFoundFull();
}

// A gift that an earlier level offered and the player never took. It is counted once the counter has come in.
void UIGamePlayController::payUnclaimedGold() {
    const int gold = unclaimedGold::total();
    if (gold == 0) return;
    GameManager::payReward(TypeGift::Gold, gold, [gold] { unclaimedGold::markClaimed(gold); });
    // With 500 gold and 60 unclaimed, the record goes to 560 while the counter stays at 500 until
    // landGold() releases the 60.
    holdBackGold(gold);
    after(0.75f, [this, gold] {
        // A player on the way out misses only the count-up, for the gold was paid above.
        if (!isClick) landGold(gold);
    });
}

// A jar that an older save left full, its payout never stored. It opens its gift box once the unclaimed gold has been
// paid, for that payment would otherwise take the jar's gold as well.
void UIGamePlayController::payJarFoundFull() {
    if (bonusJar::payIfFull()) WordResultController::openJarGift();
}

void UIGamePlayController::onUpdate(float) {
    ExecuteOnMainThread.drain();
    runPiggyTimer();
}

bool UIGamePlayController::isPlayOver() const {
    return isClick || GameController::instance->isCheckWin;
}

void UIGamePlayController::updateUIGamePlay() {
    const UserData& player = GameManager::currentData;
    // While a count-up runs it owns the counter, and writing the total here would make the figure
    // jump ahead.
    if (!goldCount) ChangValue(shownGold());
    ChangeValueCoin(piggyBank::coins());
    showFreeHints(*btnHintChoose, player.CountHintPick);
    showFreeHints(*btnHintRandom, player.CountHintRandom);
    showFreeHints(*btnHintGreat, player.CountHintGreat);
}

int UIGamePlayController::shownGold() const {
    // Gold can be spent before its coins have landed.
    return std::max(0, GameManager::currentData.Gold - BoardLinks::instance->goldInFlight);
}

void UIGamePlayController::holdBackGold(int amount) {
    // Each amount held back needs a landing of the same amount, or the counter stays too low.
    BoardLinks::instance->goldInFlight += amount;
}

/// Leaves `currrentGold` at what the counter showed before.
void UIGamePlayController::releaseGold(int amount) {
    // Must be read before the next line lowers the amount in flight, or the count-up would start
    // at its own end.
    currrentGold = shownGold();
    BoardLinks::instance->goldInFlight -= amount;
    SoundController::play(&SoundClips::CoinCollect);
    AnimationController::instance->btnShop->play("Click");
    updateUIGamePlay();
}

void UIGamePlayController::landGold(int amount) {
    releaseGold(amount);
    ChangeValue(currrentGold, shownGold());
}

void UIGamePlayController::landCoins(int amount, const Template& flash, std::function<void(int)> step) {
    flashCoin(flash, *BoardLinks::instance->coinIcon);
    releaseGold(amount);
    // Two counts running at once would both write the counter, so the older one gives way.
    if (goldCount) goldCount->cancel();
    goldCount = ValueFromTo(*this, currrentGold, shownGold(), 0.5f, std::move(step), Ease::Linear).then([this] {
        Completechangvalue();
    });
}

Vec2 UIGamePlayController::aimAtGoldCounter() {
    return potisionbtnShop = BoardLinks::instance->coinIcon->worldPosition();
}

void UIGamePlayController::ChangeValue(int from, int to) {
    if (goldCount) goldCount->cancel();
    // releaseGold() may just have written the new total, so the starting figure is put back before
    // the first step of the tween.
    ChangValue(from);
    // A float holds whole numbers exactly only up to 16,777,216, so steps of larger totals are
    // approximate. Completechangvalue() ends the count on the exact integer.
    const auto step = [this](float a) { ChangValue(static_cast<int>(std::lround(a))); };
    const auto complete = [this] { Completechangvalue(); };
    goldCount =
        ValueFromTo(*this, static_cast<float>(from), static_cast<float>(to), 0.25f, step, complete, Ease::Linear);
}

Tween& UIGamePlayController::ValueFromTo(Object& gameObject, int from, int to, float time,
                                         std::function<void(int)> step, Ease type) {
    return countUp(gameObject, from, to, time, std::move(step)).ease(type);
}

Tween& UIGamePlayController::ValueFromTo(Object& gameObject, float from, float to, float time,
                                         std::function<void(float)> step, std::function<void()> complete, Ease type) {
    return tween::value(gameObject, from, to, time, std::move(step)).ease(type).realTime().then(std::move(complete));
}

void UIGamePlayController::ChangValue(int a) {
    txtGold->text = std::to_string(a);
}

void UIGamePlayController::Completechangvalue() {
    // The gold may have changed again while it was being counted.
    goldCount = nullptr;
    currrentGold = shownGold();
    ChangValue(currrentGold);
}

void UIGamePlayController::changeValueGold(int a) {
    AnimationController::instance->btnShop->node().child(1).get<Text>()->text = std::to_string(a);
}

void UIGamePlayController::ChangeValueCoin(int a) {
    txtCountPiggybank->text = std::to_string(a);
}

void UIGamePlayController::ShowbtnDic() {
    // The first call settles the matter: if it finds no active word, or play already over, later
    // calls do not bring the button in while `isShowbtnDic` stays set.
    if (std::exchange(isShowbtnDic, true)) return;
    if (!GameController::instance->ListAllWordActive.empty() && !isPlayOver())
        growIn(*btnDictionary, dictionaryButtonSeconds);
}

void UIGamePlayController::HidebtnDic() {
    shrinkOut(*btnDictionary, dictionaryButtonSeconds);
    // Takes no presses while it is still shrinking.
    btnDictionary->get<Button>()->setEnabled(false);
}

void UIGamePlayController::iUpdateWarning() {
    // Reports that arrive during the three-second wait are dropped, so they lead to one nudge.
    if (!isRun) start(delayShowWarning());
}

Sequence UIGamePlayController::delayShowWarning() {
    isRun = true;
    co_await seconds(3);
    // Cleared before the early return below, which would otherwise block all later nudges.
    isRun = false;
    if (isPlayOver()) co_return;

    const AnimationController& controls = *AnimationController::instance;
    const std::array hints{controls.btnHint, controls.btnHintChoose, controls.btnHintGreat};
    const int level = GameManager::currentIDMap;
    // With the default unlock levels, level 7 gives 1, level 8 gives 2 and level 18 gives 3. The
    // count works as the upper end of the draw, so level 10 picks between the first two hints, and
    // the array must stay in unlocking order.
    const int unlocked = level < LevelUnlockHintChoose ? 1 : level < LevelUnlockHinGreat ? 2 : 3;
    hints[engine().cosmeticRandom().range(0, unlocked)]->play("Warning");
    SoundController::play(&SoundClips::itemSuggestHint, 0.4f);
}

void UIGamePlayController::ShowWin() {
    start(DelayShowWin());
}

Sequence UIGamePlayController::DelayShowWin() {
    // A pick can win the level, and the overlay's way out does nothing once it is won.
    PanelHintChoose->setActive(false);
    // The last words may have filled the jar, and its gift box is claimed before the level-complete screen comes up.
    co_await popups->turn();
    setPiggyGuards(false);
    dictionaryController->Close();
    // Buttons lent to a tutorial card are back under their own parents before HideAnimation()
    // runs.
    PanelTutorial->CloseALL();
    co_await seconds(0.15f);
    AnimationController::instance->HideAnimation();
    // Together with the wait above, the win panel comes up 0.9 seconds after the popup queue has
    // given its turn.
    co_await seconds(0.75f);
    PanelCombo->setActive(false);
    PanelWin->node().setActive(true);
}

} // namespace spellbough
