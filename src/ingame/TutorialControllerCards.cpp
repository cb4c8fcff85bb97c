/*
 * Presents the one-time cards one at a time, with a single named sequence for both opening and
 * closing. openCard() claims `card`; showCard() then waits for a turn in the popup queue, dims the
 * screen and moves real buttons onto the card, noting their old parents in `lent`. closeCard()
 * frees `card` and sends the buttons home, and fadeCard() hides what is left. The level-5 and
 * bonus jar cards clear their stored flag once shown, the two hint cards when their free hint is
 * paid.
 */
#include "board/GameController.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"
#include "engine/ui/Button.h"
#include "ingame/AnimationController.h"
#include "ingame/TutorialController.h"
#include "ingame/UIGamePlayController.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {

namespace {

constexpr float cardDelay = 1;
constexpr float closingSeconds = 0.35f;
/// A card pops in for this long, and takes presses after it.
constexpr float cardGrowingSeconds = 0.35f;
constexpr const char* cardSequence = "card";

AnimationController& controls() {
    return *AnimationController::instance;
}

// The card's flag is stored with its hint, so the card is offered until the hint is taken.
void giveFreeHint(TypeGift kind, const char* flag) {
    GameManager::payReward(kind, 1, [flag] { StStorageLocal::SetBool(flag, false); });
    // Reads the counts again, so that the badge on the button takes in the new hint.
    UIGamePlayController::instance->updateUIGamePlay();
}

} // namespace

void TutorialController::OpenLevel5() {
    if (openCard(*Level5, storedKeys::level5Card)) start(delayShowLevel5(), cardSequence);
}

void TutorialController::OpenWordBonus() {
    if (openCard(*WordBonus, storedKeys::bonusJarCard)) start(delayOpenWordBonus(), cardSequence);
}

void TutorialController::OpenHintChoose() {
    if (openCard(*HintChoose, storedKeys::pickHintCard)) start(delayOpenHintChoose(), cardSequence);
}

void TutorialController::OpenHintGreat() {
    if (openCard(*HintGreat, storedKeys::greatHintCard)) start(delayOpenHintGreat(), cardSequence);
}

/// False for a card that has been shown, or that cannot show now and so keeps its flag for the next occasion.
bool TutorialController::openCard(Node& which, const char* flag) {
    if (card || UIGamePlayController::instance->isPlayOver() || !StStorageLocal::GetBool(flag)) return false;
    // The previous card may still be fading out. Stopping the sequence drops its last steps, so
    // the hiding is done here instead.
    stop(cardSequence);
    hideCards();
    card = which;
    // The dim layer waits for the card's turn, and would meanwhile swallow the presses meant for another popup.
    node().setActive(true).child(0).setActive(false);
    return true;
}

Sequence TutorialController::delayShowLevel5() {
    const std::vector<Handle<Node>> buttons{controls().btnHint->node(), controls().btnSwap->node()};
    co_await showCard(cardDelay, buttons);
    // Reached only when showCard() has finished, so a card that is stopped while it waits for its
    // turn keeps its flag.
    StStorageLocal::SetBool(storedKeys::level5Card, false);
}

Sequence TutorialController::delayOpenWordBonus() {
    const std::vector<Handle<Node>> buttons{controls().btnWordBonus->node()};
    co_await showCard(0.25f, buttons);
    StStorageLocal::SetBool(storedKeys::bonusJarCard, false);
}

Sequence TutorialController::delayOpenHintChoose() {
    return showCard(cardDelay, {controls().btnHintChoose->node()});
}

Sequence TutorialController::delayOpenHintGreat() {
    return showCard(cardDelay, {controls().btnHintGreat->node()});
}

// The buttons are taken by value because they are read after the waits, when a caller's temporary
// list would be gone.
Sequence TutorialController::showCard(float delay, std::vector<Handle<Node>> buttons) {
    constexpr float dimSeconds = 0.25f;
    // The dimming is part of the delay: with 1 second the queue is given 0.75 and the dimming
    // takes 0.25, while the bonus jar's 0.25 leaves the queue 0. A delay below `dimSeconds` would
    // turn negative here.
    co_await UIGamePlayController::instance->popups->turn(seconds(delay - dimSeconds));
    node().child(0).setActive(true).alpha = 0;
    tween::fade(node().child(0), 1, dimSeconds);
    co_await seconds(dimSeconds);
    SoundController::play(&SoundClips::ListPopupPackSale);
    Node& holder = node().child(1);
    // The cards share this holder, so a tween left from the former card is ended, and scale and
    // alpha go back to 1, before the next one appears.
    tween::cancel(holder);
    holder.setScale(1).alpha = 1;
    card->setActive(true);
    takePressesOnceIn(holder, cardGrowingSeconds);
    for (const Handle<Node>& button : buttons) {
        // The parent has to be noted before setParent() replaces it. The button is disabled
        // because it is only on display while it sits on the card.
        lent.push_back({button, button->parent()});
        button->setParent(card.get());
        button->get<Button>()->setEnabled(false);
    }
}

void TutorialController::_btnCloseLEvel5() {
    if (closeCard(*Level5)) start(delayClose(), cardSequence);
}

void TutorialController::_btnCloseWordBonus() {
    if (closeCard(*WordBonus)) start(delayCloseWordBonus(), cardSequence);
}

void TutorialController::_btnCloseHintChoose() {
    if (closeCard(*HintChoose)) start(delayCloseHintChoose(), cardSequence);
}

void TutorialController::_btnCloseHintGreat() {
    if (closeCard(*HintGreat)) start(delayCloseHintGreat(), cardSequence);
}

/// False for a card that is closing already.
bool TutorialController::closeCard(const Node& which) {
    if (card.get() != &which) return false;
    // Cleared before the fade, so that a second press fails the test above and openCard() can
    // accept another card meanwhile.
    card = nullptr;
    SoundController::playOnce(&SoundClips::ButtonBack);
    returnButtons();
    return true;
}

Sequence TutorialController::delayClose() {
    return fadeCard(0.25f);
}

Sequence TutorialController::delayCloseWordBonus() {
    return fadeCard(closingSeconds);
}

Sequence TutorialController::delayCloseHintChoose() {
    // Paid before the fade's wait, so that another card stopping this sequence midway cannot cost
    // the player the hint.
    giveFreeHint(TypeGift::HintPick, storedKeys::pickHintCard);
    co_await fadeCard(closingSeconds);
}

Sequence TutorialController::delayCloseHintGreat() {
    giveFreeHint(TypeGift::HintGreat, storedKeys::greatHintCard);
    co_await fadeCard(closingSeconds);
}

Sequence TutorialController::fadeCard(float time) {
    closePopup(node(), time, 0);
    co_await seconds(time);
    // Has to come before deactivateWhenIdle(), which leaves the panel on while the dim layer is
    // active.
    hideCards();
    deactivateWhenIdle();
}

void TutorialController::returnButtons() {
    // exchange() empties the list, so a further call, such as CloseALL() after a card was closed,
    // moves nothing.
    for (const auto& [button, home] : std::exchange(lent, {})) {
        button->setParent(home.get());
        button->get<Button>()->setEnabled(true);
    }
}

void TutorialController::hideCards() {
    node().child(0).setActive(false);
    for (const auto& each : {Level5, WordBonus, HintChoose, HintGreat}) each->setActive(false);
}

} // namespace spellbough
