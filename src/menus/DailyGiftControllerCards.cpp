// The course of one opening: dealing, picking, uncovering and collecting.

#include "core/GameManager.h"
#include "core/ObjectTag.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/DailyCard.h"
#include "menus/DailyGiftController.h"
#include "toolkit/FuncStr.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {
namespace {

constexpr float pickSeconds = 0.75f;
constexpr float discardSeconds = 0.35f;
constexpr float fireworksDelay = 2.5f;
constexpr float uncoverSeconds = 0.75f;

Animator& animatorOf(const Node& card) {
    return *card.child(0).get<Animator>();
}

/// Undoes whatever an earlier pick did to a card, and leaves it hidden.
void putFaceDown(Node& card, Vec2 position) {
    // A tween left from the last pick would go on overwriting the values set below.
    tween::cancel(card);
    card.setActive(false).setScale(0).setPosition(position).alpha = 0;
    card.get<Button>()->interactable = true;
    card.child(0).child(1).setActive(false);
    card.child(0).child(2).setActive(false);
    animatorOf(card).reset();
}

} // namespace

Sequence DailyGiftController::dealCards() {
    for (std::size_t i = 0; i < ListGoButtonChoose.size(); ++i) {
        putFaceDown(*ListGoButtonChoose[i], ListVectorPtision.at(i));
        // The card picked last time is still connected, and picking it again would handle each of
        // its events twice.
        animatorOf(*ListGoButtonChoose[i]).onEvent.disconnect(*this);
    }
    Node& invitation = ContentChoose->child(0);
    tween::cancel(invitation);
    // The previous pick faded the invitation out.
    invitation.alpha = 1;
    ContentChoose->setActive(true).alpha = 0;
    tween::fade(*ContentChoose, 1, 0.25f);
    co_await seconds(0.25f);

    for (const auto& card : ListGoButtonChoose) {
        tween::fade(card->setActive(true), 1, 0.5f);
        tween::scale(*card, 1, 0.5f);
    }
    for (const auto& card : ListGoButtonChoose) {
        animatorOf(*card).play("idle", true);
        // Staggers the idle loops, so the third card starts 0.3 seconds after the first.
        co_await seconds(0.15f);
    }
}

// The order matters: `drawGift` fills the card at `CurrentIndex`, and `turnOver` needs the word
// that `drawGift` has drawn.
void DailyGiftController::_btnClaim(int index) {
    if (isLeaving) return;
    // A quick pick must not be put back to "idle" by the rest of the deal.
    stop("dealCards");
    SoundController::play(&SoundClips::dailybonusOpen);
    CurrentIndex = index;
    drawGift();
    for (const auto& card : ListGoButtonChoose) {
        // Covers the picked card too, which limits a deal to one pick.
        card->get<Button>()->interactable = false;
        if (card == ListGoButtonChoose.at(index))
            turnOver(*card);
        else
            shrinkOut(*card, discardSeconds);
    }
    tween::fade(ContentChoose->child(0), 0, pickSeconds);
    growIn(*btnDic, discardSeconds);
}

void DailyGiftController::drawGift() {
    Random& random = engine().random();
    // The upper end of the range is exclusive, so the rolls run from 1 to 100.
    currentGiftValue = dailyCard::rewardFor(random.range(1, dailyCard::highestRoll + 1));
    currentGift = dailyCard::drawWord(GameManager::currentDataDailyGift, random);
    // Saves the word as used right at the pick. The reward exists only in `currentGiftValue` until
    // `CollectGift` pays it.
    GameManager::SaveDailyGift();

    pickedSkeleton().child(1).get<Text>()->text = FuncStr::trimmed(currentGift.Description);
    Node& holder = pickedSkeleton().child(2);
    // Cards are reused between openings, and the holder may still contain an earlier reward.
    holder.destroyChildren();
    if (currentGiftValue.typeGift == TypeGift::Gold)
        instantiate(itemGold, holder).child(0).get<Text>()->text = "+" + std::to_string(currentGiftValue.Count);
    else
        instantiate(currentGiftValue.typeGift == TypeGift::HintPick ? itemHinPick : itemHinRandom, holder);
}

void DailyGiftController::turnOver(Node& card) {
    card.bringToFront();
    // Not in world space, which is still changing if the panel has only just opened.
    tween::move(card, card.parent()->toLocal(imageContentSelect->worldPosition()), pickSeconds);
    // Tweened scales are relative to the parent, hence the division: a target of world scale 1
    // under a parent of 0.5 needs a local scale of 2.
    tween::scale(card, imageContentSelect->worldScale() / card.parent()->worldScale(), pickSeconds);
    Animator& animator = animatorOf(card);
    // Connected before the animation starts, so that none of its events is missed.
    animator.onEvent.connect(*this, &DailyGiftController::HandleEvent);
    // The attachment names are capitalised words: "MEADOW" selects "word/Meadow".
    animator.setAttachment("text_title", "word/" + dailyCard::Upcast(currentGift.Word));
    animator.play("click", false);
}

void DailyGiftController::HandleEvent(const std::string& event) {
    if (isLeaving) return;
    if (event == "move_off") {
        after(fireworksDelay, [this] {
            showFireworks(true);
            SoundController::play(&SoundClips::PhaoHoa);
        });
    } else if (event == "end_click" && !std::exchange(isFirstEndClick, true)) {
        start(presentCard());
    }
}

// Shows the reward's holder and the foil at once, and the description a second later, when the
// fireworks are put away.
Sequence DailyGiftController::presentCard() {
    pickedSkeleton().get<Animator>()->play("idle_2", false);
    Node& holder = pickedSkeleton().child(2);
    holder.setActive(true).alpha = 0;
    tween::fade(holder, 1, 0.5f);
    scratchGO->setActive(true);
    co_await seconds(1);
    showFireworks(false);
    // Its typewriter takes the text as the node becomes active.
    pickedSkeleton().child(1).setActive(true);
}

void DailyGiftController::setActiveGift() {
    // Further scratching after the threshold changes nothing.
    if (std::exchange(isRunShowbtnClose, true)) return;
    uncovered.emit();
    ContentUnLockCard->setActive(true).alpha = 0;
    tween::fade(*ContentUnLockCard, 1, uncoverSeconds);
    // Starts from scale 1, as an earlier pulse may have been cancelled anywhere between 1 and 1.2.
    tween::scale(iconlike->setScale(1), 1.2f, uncoverSeconds).ease(Ease::Linear).loop(Tween::Loop::PingPong);
}

void DailyGiftController::CollectGift() {
    // `isLeaving` is tested first, so a press during the fade does not mark the reward as
    // collected.
    if (isLeaving || std::exchange(isClick, true)) return;
    {
        // The check and the payment with its stamp go together, so that a day pays one card however often one is dealt.
        const auto together = StStorageLocal::transaction();
        // A card dealt again after today's payment only closes the panel: nothing is paid and
        // `collected` is not emitted.
        if (!isTodaysCardDue()) return _btnBack();
        // The day's stamp is written by the callback handed over with the payment, so it is tied
        // to the payment and not to the press.
        GameManager::payReward(currentGiftValue.typeGift, currentGiftValue.Count, [] {
            StStorageLocal::SetTimeDaily(engine().clock().now(), ObjectTag::TimeDailyGift);
            GameManager::SaveDailyGift();
        });
    }
    SoundController::play(&SoundClips::BuyCoin);
    // Emitted once the transaction's scope has ended, so listeners run outside it.
    collected.emit(currentGiftValue);
}

} // namespace spellbough
