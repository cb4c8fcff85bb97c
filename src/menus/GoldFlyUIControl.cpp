/*
 * Takes a gift from its offer to its payment and back to a hidden popup. Show resets the popup and
 * starts the box's opening; the animation's "end_click" event then brings in the claim buttons. A
 * press leads to claim, directly or by way of a video, and claim pays first and plays the coin
 * flight afterwards. Gold that is paid but still flying is kept in goldInFlight and held back from
 * the game's counter until landGold releases it. Close ends the claim, and Show also calls it when
 * a popup is still up.
 */
#include "menus/GoldFlyUIControl.h"

#include "core/Bridge.h"
#include "core/CoinBurst.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "engine/anim/Tween.h"
#include "ingame/UIGamePlayController.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {
namespace {

constexpr float fadeSeconds = 0.25f;
constexpr float badgeTurnPeriod = 5;
constexpr float coinSeconds = 1.2f;
constexpr Vec2 landedCoinSize{55};

/// In the order of ListSpriteTypeGift. The box pays no other kind.
constexpr std::array giftKinds{TypeGift::Gold, TypeGift::HintRandom, TypeGift::HintPick, TypeGift::HintGreat};

} // namespace

void GoldFlyUIControl::onCreate() {
    BoxAnimation->onEvent.connect(*this, &GoldFlyUIControl::HandleEvent);
}

// A video's result waits in the queue until an update drains it, so the claim it leads to starts
// from here.
void GoldFlyUIControl::onUpdate(float) {
    ExecuteOnMainThread.drain();
}

void GoldFlyUIControl::Show(spellbough::TypeGift type, int value) {
    // Closing first lands gold still in flight and clears isClick, which would otherwise block the
    // claim of the new gift.
    if (node().active()) Close();
    TypeGift = type;
    ValueGift = value;
    ++giftNumber;

    // A claim's fade of the background to 0.6 may still be running and would undo the reset to 1
    // below.
    tween::cancel(*bg);
    node().setActive(true).alpha = 0;
    tween::fade(node(), 1, fadeSeconds);
    for (const auto& part : {bg, parentItem, fxGiftBox}) part->setActive(true).alpha = 1;
    BoxAnimation->node().setActive(true);
    showOffer();
    start(openBox());
}

void GoldFlyUIControl::showOffer() {
    btnClain->setActive(false);
    btnClainX2->setActive(false);
    txtClaim->text = "CLAIM " + std::to_string(ValueGift);
    txtClaimX2->text = "CLAIM " + std::to_string(ValueGift * videoFactor);
    // A kind outside giftKinds leaves the icons as they were, and claim pays 0 for it.
    if (const auto* kind = std::ranges::find(giftKinds, TypeGift); kind != giftKinds.end())
        ItemClaim->art = ItemClaimX2->art = ListSpriteTypeGift.at(kind - giftKinds.begin());

    tween::cancel(*GOx4);
    tween::scale(GOx4->setScale(1), 1.2f, 0.5f).ease(Ease::InOutQuad).loop(Tween::Loop::PingPong);
    repeat("Rotation", badgeTurnPeriod, badgeTurnPeriod, [this] { Rotation(); });
}

void GoldFlyUIControl::Rotation() const {
    GOx4->parent()->get<Animator>()->play("Loop");
}

Sequence GoldFlyUIControl::openBox() {
    BoxAnimation->play("idle", true);
    co_await realSeconds(0.25f);
    BoxAnimation->play("click", false);
    co_await realSeconds(0.5f);
    SoundController::playOnce(&SoundClips::EfWordBonus);
    co_await realSeconds(3);
    fxGiftBox->setActive(false);
}

// The buttons wait for the end of the click animation, so the reward can't be claimed before the
// box has burst open.
void GoldFlyUIControl::HandleEvent(const std::string& event) {
    if (event != "end_click") return;
    BoxAnimation->play("idle_coin", true);
    growIn(*btnClain, fadeSeconds, 0.8f);
    growIn(*btnClainX2, 0.255f, 0.8f);
    // They take presses as soon as they show, and none once a claim sends them away.
    for (const auto& button : {btnClain, btnClainX2}) takePressesOnceIn(*button, 0, MotionTime::Real);
}

void GoldFlyUIControl::_Claim() {
    if (!isClick) start(claim());
}

void GoldFlyUIControl::_ClaimX2() {
    if (isClick) return;
    // The gift's number is captured when the video is asked for. If gift 3 was on offer and Show
    // has since moved on to 4, the result is dropped; otherwise a value of 25 becomes 100.
    Bridge::instance->ShowReward(ExecuteOnMainThread.deferred([this, offered = giftNumber] {
        if (isClick || offered != giftNumber) return;
        ValueGift *= videoFactor;
        start(claim());
        Bridge::instance->X4CoinReward();
    }));
}

Sequence GoldFlyUIControl::claim() {
    // Set before anything else, so that a second press or a late video can't pay again.
    isClick = true;
    GameManager::payReward(TypeGift, std::ranges::count(giftKinds, TypeGift) > 0 ? ValueGift : 0,
                           [this] { claimed.emit(); });
    SoundController::playOnce(&SoundClips::GiftClaim);
    for (const auto& button : {btnClain, btnClainX2}) {
        dropPresses(*button);
        shrinkOut(*button, fadeSeconds, 0.8f);
    }
    // Without the word game's display there is no counter to fly to, but the waits below still run
    // and close the popup.
    if (const auto display = UIGamePlayController::instance) {
        // Other kinds hold back 0, though the coins fly for them too.
        goldInFlight = TypeGift == spellbough::TypeGift::Gold ? ValueGift : 0;
        display->holdBackGold(goldInFlight);
        // Lets the counter show through, to be seen taking the coins.
        tween::fade(*bg, 0.6f, coinSeconds);
        flyCoins(imageGoldFly, *imageInstan, imageInstan->worldPosition(), display->aimAtGoldCounter());
        for (Node* coin : imageInstan->children()) tween::resize(*coin, landedCoinSize, 1);
    }
    co_await seconds(coinSeconds);

    BoxAnimation->node().setActive(false);
    tween::fade(node(), 0, 2 * fadeSeconds);
    // Half of the popup's 0.5 second fade. The gold lands about 1.45 seconds after the claim,
    // while the popup is still half visible.
    co_await seconds(fadeSeconds);
    landGold();
    co_await seconds(fadeSeconds);
    Close();
}

void GoldFlyUIControl::landGold() {
    // The exchange leaves 0 behind, so the same gold can't land twice and Close finds nothing left
    // to do.
    if (const auto display = UIGamePlayController::instance) display->landGold(std::exchange(goldInFlight, 0));
}

void GoldFlyUIControl::Close() {
    if (goldInFlight != 0) landGold();
    if (const auto display = UIGamePlayController::instance) display->updateUIGamePlay();
    isClick = false;
    tween::cancel(*GOx4);
    node().setActive(false);
}

} // namespace spellbough
