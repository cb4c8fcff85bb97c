/*
 * Plays back a win that is already stored, as a timed chain of sequences started by onStart. The
 * display begins at the values from before the win, then the sun rises, the knowledge and its bar
 * count up, and the piggy bank is fed if it got a share. The chain ends in growTree for a level-up
 * or offerNext otherwise, and both finish in bounceNext, which makes the Next button pressable.
 * The settlement kept in win feeds all the steps, so their figures agree.
 */
#include "ingame/WinController.h"

#include "board/GameController.h"
#include "board/WordResultController.h"
#include "core/Bridge.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "ingame/AnimationController.h"
#include "ingame/UIGamePlayController.h"
#include "toolkit/CountUp.h"
#include "toolkit/PopupMotion.h"

#include <fmt/core.h>

namespace spellbough {

namespace {

constexpr int highestShownTreeLevel = 500;
constexpr float countSeconds = 0.75f;
/// Shares of the bar a second, as it fills again after a level-up.
constexpr float refillSpeed = 0.3f;

} // namespace

void WinController::onStart() {
    // The settlement must exist before this screen starts. The copy keeps the values from before
    // the win, which the stored totals no longer show.
    win = GameController::instance->settlement.value();
    LevelCurrent = win.level;
    diemcuaLevel = win.knowledgeEarned();
    diemTongDaco = win.before.knowledge;
    tutorial->setActive(false);

    txtLevelComplet->text = fmt::format("LEVEL {} COMPLETE!", LevelCurrent);
    showTreeLevel(win.before.treeLevel);
    ChangevalueCurrrentKnow(diemTongDaco);
    ChangeSliee(win.before.bandShare());
    start(DelayAddKnowledge());

    node().get<Animator>()->play("ShowNoGift");
    WordResultController::instance->HideInWin();
    LevelUp->setActive(false);
    Bridge::instance->ShowBanner();
}

Sequence WinController::DelayAddKnowledge() {
    // Stays disabled until bounceNext, so that a press can't lead on in the middle of the
    // playback.
    BtnNext->setEnabled(false);
    BtnNext->node().setActive(false);
    fxBtnNExt->setActive(false);
    txtBtnNext->text.clear();
    co_await seconds(0.25f);
    SoundController::play(&SoundClips::NotifiCationWin, 1);
    co_await seconds(0.3f);

    co_await raiseSun();
    co_await countKnowledge();
    if (win.feedsPiggy) co_await feedPiggy();
    if (win.isLevelUp())
        co_await growTree();
    else
        co_await offerNext();

    co_await seconds(1);
    FXlevelUp->setActive(false);
}

Sequence WinController::raiseSun() {
    growIn(*MatTroiGO, 0.1f, 1);
    AminMatTroi->play("in", false);
    growIn(*txtExpGO, 0.7f);
    co_await seconds(0.4f);

    efQuangSang->setActive(true);
    ImageSlide->setScale(0).setActive(true).alpha = 0;
    tween::fade(*ImageSlide, 1, 0.25f);
    // The next tween is delayed by the length of this one, so the two don't compete for the scale:
    // the bar grows to 1.1 in 0.25 s and settles at 1 by 0.35 s.
    tween::scale(*ImageSlide, 1.1f, 0.25f);
    tween::scale(*ImageSlide, 1, 0.1f).delay(0.25f);
    SoundController::play(&SoundClips::WinGame, 1);
    co_await seconds(0.75f);
}

Sequence WinController::countKnowledge() {
    if (diemcuaLevel != 0) SoundController::play(&SoundClips::PopupendWord, 1);
    // Keeps the old tree level and adds the new knowledge, so the bar fills within the old band
    // even on a level-up. growTree then starts the next band from 0. With 90 knowledge before and
    // 25 earned, the text counts from 90 to 115.
    TreeProgress counted = win.before;
    counted.knowledge = diemTongDaco + diemcuaLevel;
    countUp(*this, diemTongDaco, counted.knowledge, countSeconds, [this](int a) { ChangevalueCurrrentKnow(a); });
    const auto fillBar = [this](float a) { ChangeSliee(a); };
    ValueFromTo(*this, win.before.bandShare(), counted.bandShare(), countSeconds, fillBar, Ease::Linear);
    // Outlasts the 0.75 s count, so the total stands still before the next step.
    co_await seconds(1);

    if (!GameController::instance->ListAllWordActive.empty()) growIn(*btnDictionary, 0.35f);
    AnimationController::instance->btnShop->play("Show");
}

Sequence WinController::feedPiggy() {
    const Handle<UIGamePlayController> display = UIGamePlayController::instance;
    // The stored coins already include this win's share, so the counter is set back and
    // countPiggyCoins climbs from the same number.
    ChangeValueCoin(win.piggyBefore);
    // It stays up through the win, and comes back only if something sent it away.
    Animator& piggy = *AnimationController::instance->btnPiggyBank;
    if (piggy.state() == "Hide") piggy.play("Show");
    tween::moveWorldY(*display->btnPiggyBank, parentPiggy->worldPosition().y, 0.1f);
    co_await seconds(0.35f);
    display->playPiggyOnce("ear_coin");
    co_await seconds(1);
    display->countPiggyCoins(win.piggyBefore, ChangeValueCoin);
    co_await seconds(1);
}

Sequence WinController::growTree() {
    // The time of 0 is a placeholder, as speed sets the duration: a share of 0.6 at 0.3 a second
    // takes 2 seconds.
    ValueFromTo(
        *this, 0, win.after.bandShare(), 0, [this](float a) { ChangeSliee(a); }, Ease::Linear)
        .speed(refillSpeed);
    SoundController::playOnce(&SoundClips::LevelNhanVat);
    LevelUp->setActive(true);
    currentAmin->play("insight_up", false);
    co_await seconds(0.15f);

    FXlevelUp->setActive(true);
    showTreeLevel(win.after.treeLevel);
    co_await seconds(0.5f);

    Node& box = AminGiftBox->node();
    // Comes before the move, so that the target {0, 0} is measured from the new parent and the box
    // comes to rest there.
    box.setParent(parentimagegold.get());
    tween::move(box, {0, 0}, 0.5f);
    tween::scale(box, 0.9f, 0.25f);
    shrinkOut(*ImageSlide, 0.25f, 0.9f);
    co_await seconds(0.95f);

    co_await showInterstitial();
    ImageSlide->setActive(false);
    AminGiftBox->play("click", false);
    co_await seconds(0.5f);

    SoundController::playOnce(&SoundClips::EfWordBonus);
    goCollectGold->setActive(true);
    txtBtnNext->node().setActive(false);
    popInNext();
    // Set before bounceNext enables the button, so a press finds the gift waiting.
    isBOnusTree = true;
    co_await seconds(0.55f);
    // The empty label means no chime and no text, since goCollectGold has taken the text's place.
    co_await bounceNext({});
}

Sequence WinController::offerNext() {
    co_await showInterstitial();
    txtBtnNext->text.clear();
    popInNext();
    co_await seconds(0.1f);
    // In this case the label is up before the button can be pressed, instead of coming with the
    // bounce. bounceNext later writes the same text again.
    if (GameManager::instance->isShowtutSetting) txtBtnNext->text = nextLabel();
    co_await bounceNext(nextLabel());
}

// The interstitial comes before the Next button, never under a finger on its way to it. The request is handled in the
// next frame's updates: by the time this resumes, an interstitial that opened has paused the game, and Next waits under
// it.
Sequence WinController::showInterstitial() {
    Bridge::instance->ShowInterstitial();
    co_await nextFrame();
}

void WinController::popInNext() {
    growIn(BtnNext->node(), 0.3f);
    fxBtnNExt->setActive(false).setActive(true);
}

/// Makes the Next button pressable and bounces it. A label, if there is one, comes up with the bounce and a chime.
Sequence WinController::bounceNext(std::string label) {
    // Tests the flag at each step and not once at the start, because the button can be pressed
    // throughout the bounce and a late scale would disturb its exit.
    const auto scaleTo = [this](float scale, float time) {
        // Once pressed, the button is on its way out.
        if (!isNextLeaving) tween::scale(BtnNext->node(), scale, time).ease(Ease::Linear);
    };
    // Cleared before the button is enabled, so that it can't wipe out what a press sets.
    isNextLeaving = false;
    BtnNext->setEnabled(true);
    co_await seconds(0.3f);
    scaleTo(0.9f, 0.2f);
    if (!label.empty()) SoundController::playOnce(&SoundClips::levelUpIngame);
    co_await seconds(0.2f);
    txtBtnNext->text = label;
    scaleTo(1.1f, 0.1f);
    co_await seconds(0.1f);
    scaleTo(1, 0.1f);
}

std::string WinController::nextLabel() const {
    // After level 12 the label is "LEVEL 13" if that level exists. After the last level there is
    // nothing to lead to, so it names the menu.
    const bool toMenu = GameManager::instance->isShowtutSetting || !GameManager::findLevel(LevelCurrent + 1);
    return toMenu ? "MAIN MENU" : fmt::format("LEVEL {}", LevelCurrent + 1);
}

// Called with the old tree level first and, on a level-up, with the new one. Growing from 7 to 8
// changes the ends of the bar from 7 and 8 to 8 and 9. Starting at 500, both ends read 500 and
// still do after growth to 501.
void WinController::showTreeLevel(int level) {
    const bool isTop = win.before.treeLevel >= highestShownTreeLevel;
    txtLevelOld->text = std::to_string(isTop && level != win.before.treeLevel ? highestShownTreeLevel : level);
    txtLevelNew->text = std::to_string(isTop ? highestShownTreeLevel : level + 1);
}

void WinController::ChangevalueCurrrentKnow(int a) {
    txtKnowledge->text = std::to_string(a);
}

void WinController::ChangeSliee(float a) {
    // A share beyond the band, such as 1.25, draws a full bar.
    SlideLevelKnowledge->fillAmount = std::clamp(a, 0.f, 1.f);
}

void WinController::ChangeValueCoin(int a) {
    UIGamePlayController::instance->ChangeValueCoin(a);
}

void WinController::changeValueGold(int a) {
    UIGamePlayController::instance->changeValueGold(a);
}

Tween& WinController::ValueFromTo(Object& gameObject, float from, float to, float time, std::function<void(float)> step,
                                  Ease type) {
    return tween::value(gameObject, from, to, time, std::move(step)).ease(type).realTime();
}

void WinController::HandleEventMatTroi(const std::string& event) {
    // raiseSun plays "in" once without looping, so its end event has to start the idle loop or the
    // sun would stand still.
    if (event == "end_in") AminMatTroi->play("idle", true);
}

void WinController::HandleEventGiftBox(const std::string& event) {
    // Takes over in the same way from the "click" that growTree plays once, and loops while the
    // gift waits.
    if (event == "end_click") AminGiftBox->play("idle_coin", true);
}

} // namespace spellbough
