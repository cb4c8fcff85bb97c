/*
 * Opens, fades and closes the daily card's panel and answers its Back, Dictionary and Like
 * buttons. Each way in goes through `fadeIn`, which hides the old contents and makes the buttons
 * work; `fadeOut` turns them off through `isLeaving`. Closing by button takes a detour: `_btnBack`
 * posts an event, and the menu's panel switcher calls `Close`.
 */
#include "menus/DailyGiftController.h"

#include "core/EventDispatcher.h"
#include "core/GameManager.h"
#include "core/NewDay.h"
#include "core/SoundController.h"
#include "core/StoredCount.h"
#include "core/StoredKeys.h"
#include "dictionary/DictionaryDaily.h"
#include "engine/anim/Tween.h"
#include "menus/DailyCard.h"
#include "toolkit/FuncStr.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {
namespace {

constexpr float fadeSeconds = 0.5f;

} // namespace

bool DailyGiftController::isTodaysCardDue() {
    // A clock put back must not pay the same day, or an earlier one, again.
    return isNewDaySince(ObjectTag::TimeDailyGift);
}

void DailyGiftController::Initialize() {
    stopAll();
    fadeIn();
    // Opening the panel again after today's payment must not restart the words.
    if (isTodaysCardDue()) {
        dailyCard::beginDay(GameManager::currentDataDailyGift);
        GameManager::SaveDailyGift();
    }
    isFirstEndClick = isRunShowbtnClose = isClick = false;
    // Started under a name so that `_btnClaim` can stop this sequence alone.
    start(dealCards(), "dealCards");
    dealt.emit();
}

void DailyGiftController::OpenLikeyou() {
    stopAll();
    fadeIn();
    ContentLike->setActive(true).alpha = 1;
}

void DailyGiftController::Close() {
    stopAll();
    SoundController::playOnce(&SoundClips::ButtonBack);
    fadeOut(0);
    after(fadeSeconds, [this] { node().setActive(false); });
}

void DailyGiftController::fadeIn() {
    isLeaving = false;
    hideContents();
    openPopup(node(), fadeSeconds, 0.9f);
}

void DailyGiftController::fadeOut(float toScale) {
    isLeaving = true;
    closePopup(node(), fadeSeconds, toScale);
}

void DailyGiftController::hideContents() const {
    for (const auto& content : {ContentChoose, ContentUnLockCard, ContentLike, btnDic, scratchGO})
        content->setActive(false);
    showFireworks(false);
    // The icon's pulse loops without end and has to be stopped explicitly.
    tween::cancel(*iconlike);
}

void DailyGiftController::showFireworks(bool shown) const {
    PhaoHoaGO1->setActive(shown);
    PhaoHoaGO2->setActive(shown);
}

void DailyGiftController::_btnBack() {
    if (isLeaving) return;
    EventDispatcherExtension::PostEvent(*this, EventID::ClosePanelDailyGift);
    // The foil goes with the reward under it, which would otherwise be given away.
    scratchGO->setActive(false);
    // An uncollected reward vanishes at once, while a collected one stays visible during the fade.
    if (!isClick) pickedSkeleton().child(2).setActive(false);
}

void DailyGiftController::_btnDictionary() {
    if (!isLeaving) dicDaily->ShowDic(FuncStr::lowerCase(currentGift.Word));
}

void DailyGiftController::_btnLike() {
    if (isLeaving) return;
    // The first press makes the count 1 and just closes the panel. The second makes it 2 and
    // starts the thank-you, which adds one more, so the next press reaches 4 and closes again.
    if (storedCount::add(storedKeys::dailyCardLikes, 1) == dailyCard::thankedLike)
        start(thankForLike());
    else
        _btnBack();
}

Sequence DailyGiftController::thankForLike() {
    hideContents();
    fadeOut(0.8f);
    // `fadeIn` starts only when the panel has finished fading out; until then the buttons stay
    // dead.
    co_await seconds(fadeSeconds);
    fadeIn();
    // Comes after `fadeIn`, which hides this content. The text waits out the panel's own half
    // second before it appears.
    ContentLike->setActive(true).alpha = 0;
    tween::fade(*ContentLike, 1, fadeSeconds).delay(fadeSeconds);
    // The main screen reopens this panel for as long as the count stands on the thanked like.
    storedCount::add(storedKeys::dailyCardLikes, 1);
}

} // namespace spellbough
