/*
 * Runs the gold shop from opening to its two-step closing and pays for watched videos. Close
 * starts one of two named sequences, and the names double as locks while a sequence runs. A
 * video's reward comes back through a queue that onUpdate drains, so it is paid on the component's
 * own update. The gold text is written from stored gold, either directly or by a count that moves
 * up to it.
 */
#include "menus/ShopInGamePlay.h"

#include "core/Bridge.h"
#include "core/EventDispatcher.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "engine/anim/Tween.h"
#include "ingame/UIGamePlayController.h"
#include "menus/ControllerUI.h"
#include "toolkit/CountUp.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {
namespace {

constexpr float motionSeconds = 0.25f;
constexpr float leavingScale = 0.9f;
constexpr float countSeconds = 1;
constexpr const char* turning = "turning";
constexpr const char* closing = "closing";
/// The video's card fades away for 0.2 s over WATCH, and WATCH rests for half a second after that.
constexpr float watchRestSeconds = 0.7f;

} // namespace

void ShopInGamePlay::onUpdate(float) {
    ExecuteOnMainThread.drain();
}

// The game goes on when a video's card closes. WATCH lies under the card's COLLECT, so the second click of a double
// click on COLLECT would start another video.
void ShopInGamePlay::onApplicationPause(bool paused) {
    // Only the return from a pause matters here.
    if (paused) return;
    for (const Handle<Node>& page : {shopPage, videoPage}) {
        // A page without the button is skipped.
        if (Node* const watch = page->find("_btnWatchVideo"))
            takePressesOnceIn(*watch, watchRestSeconds, MotionTime::Real);
    }
}

void ShopInGamePlay::_btnShop() {
    SoundController::playOnce(&SoundClips::ButtonIn);
    Open();
}

void ShopInGamePlay::Open() {
    // Ends a turn or a fade still under way. A fade left running would switch the reopened panel
    // off when its wait ended.
    stopAll();
    node().setActive(true).alpha = 0;
    isShowWatchvideo = false;
    UPdateUI();
    videoPage->setActive(false);
    videoPageEffect->setActive(true);
    tween::fade(node(), 1, motionSeconds);
    growIn(*shopPage, motionSeconds, 0.5f);
    takePressesOnceIn(*shopPage, motionSeconds);
    // The banner belongs to the word game, so it is hidden only when a game display exists. Close
    // brings it back under the same condition.
    if (UIGamePlayController::instance) Bridge::instance->HideBanner();
    if (isMainmenu) after(motionSeconds, [] { ControllerUI::instance->resetCamera(); });
}

void ShopInGamePlay::Close() {
    // isShowWatchvideo changes only at the end of the turn's first motion, so a second press
    // before then would start the turn again. During the fade a press would post the closing event
    // twice.
    if (isPlaying(turning) || isPlaying(closing)) return;
    SoundController::playOnce(&SoundClips::ButtonBack);
    if (!isShowWatchvideo) {
        start(turnToVideoPage(), turning);
        return;
    }
    start(fadeAway(), closing);
    // Listeners, the game display and the banner are dealt with as the fade begins, not when it
    // ends.
    EventDispatcherExtension::PostEvent(*this, EventID::ClosePanelShop);
    if (const auto display = UIGamePlayController::instance) {
        display->onShopClosed();
        Bridge::instance->ShowBanner();
    }
    if (isMainmenu) ControllerUI::instance->resetCamera();
}

Sequence ShopInGamePlay::turnToVideoPage() {
    dropPresses(*shopPage);
    shrinkOut(*shopPage, motionSeconds, leavingScale, Ease::Linear);
    co_await seconds(motionSeconds);
    isShowWatchvideo = true;
    // Switched off after the shrinking, so the two pages are not shown together.
    shopPage->setActive(false);
    growIn(*videoPage, motionSeconds);
    takePressesOnceIn(*videoPage, motionSeconds);
}

Sequence ShopInGamePlay::fadeAway() {
    dropPresses(*videoPage);
    tween::scale(*videoPage, leavingScale, motionSeconds).ease(Ease::Linear);
    tween::fade(node(), 0, motionSeconds);
    videoPageEffect->setActive(false);
    co_await seconds(motionSeconds);
    node().setActive(false);
    // Cleared last, so the display's flag stays as it was until the panel is really gone. The
    // instance is looked up after the wait, because it may have changed in the meantime.
    if (const auto display = UIGamePlayController::instance) display->isRunShowShop = false;
}

void ShopInGamePlay::_btnWatchVideo() {
    // A closed panel runs no queue, so a video begun now might go unpaid.
    if (isPlaying(closing)) return;
    SoundController::playOnce(&SoundClips::ButtonIn);
    // The payment is wrapped for the queue, so the bridge's callback does not touch the panel
    // itself.
    Bridge::instance->ShowReward(ExecuteOnMainThread.deferred([this] { payVideoReward(); }));
}

void ShopInGamePlay::payVideoReward() {
    SoundController::play(&SoundClips::CoinCollect);
    // Read before the payment, so the count has its starting point. With 100 gold and a reward of
    // 20, the text runs from 100 to 120.
    currrentGold = GameManager::currentData.Gold;
    GameManager::payReward(TypeGift::Gold, UIGamePlayController::videoGold);
    ChangeValue(currrentGold, GameManager::currentData.Gold);
    goldCounter->play("Click");
    rewarded.emit();
    Bridge::instance->CoinIngameReward();
}

void ShopInGamePlay::UPdateUI() {
    // A count still running would overwrite the text set below.
    tween::cancel(*this);
    currrentGold = GameManager::currentData.Gold;
    ChangValue(currrentGold);
}

void ShopInGamePlay::ChangeValue(int from, int to) {
    // Two counts would both write the text. If a second reward comes in mid-count, the text jumps
    // to the gold stored before it and counts on from there.
    tween::cancel(*this);
    countUp(*this, from, to, countSeconds, [this](int value) { ChangValue(value); });
}

void ShopInGamePlay::ChangValue(int value) {
    txtGold->text = std::to_string(value);
}

void ShopInGamePlay::AnimationScale() const {
    // The scale is set, not multiplied, so repeated calls start from 1.05 each time and do not add
    // up.
    tween::scale(btnShop->setScale(1.05f), 1, 0.3f);
}

} // namespace spellbough
