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
constexpr const char* cardSequence = "card";

AnimationController& controls() {
    return *AnimationController::instance;
}

void giveFreeHint(TypeGift kind) {
    GameManager::payReward(kind, 1);
    UIGamePlayController::instance->updateUIGamePlay();
}

} // namespace

void TutorialController::OpenLevel5() {
    openCard(*Level5, storedKeys::level5Card, cardDelay, {controls().btnHint->node(), controls().btnSwap->node()});
}

void TutorialController::OpenWordBonus() {
    openCard(*WordBonus, storedKeys::bonusJarCard, 0.25f, {controls().btnWordBonus->node()});
}

void TutorialController::OpenHintChoose() {
    openCard(*HintChoose, storedKeys::pickHintCard, cardDelay, {controls().btnHintChoose->node()});
}

void TutorialController::OpenHintGreat() {
    openCard(*HintGreat, storedKeys::greatHintCard, cardDelay, {controls().btnHintGreat->node()});
}

void TutorialController::openCard(Node& which, const char* flag, float delay, std::vector<Handle<Node>> buttons) {
    // A card that cannot show now keeps its flag for the next occasion.
    if (card || UIGamePlayController::instance->isPlayOver() || !StStorageLocal::GetBool(flag)) return;
    stop(cardSequence);
    hideCards();
    card = which;
    GameController::instance->isEnbleSlideLine = false;

    Node& dim = node().setActive(true).child(0).setActive(true);
    dim.alpha = 0;
    tween::fade(dim, 1, 0.25f).delay(delay - 0.25f);
    start(delayShowCard(flag, delay, std::move(buttons)), cardSequence);
}

Sequence TutorialController::delayShowCard(const char* flag, float delay, std::vector<Handle<Node>> buttons) {
    co_await seconds(delay);
    StStorageLocal::SetBool(flag, false);
    SoundController::play(&SoundClips::ListPopupPackSale);
    Node& holder = node().child(1);
    tween::cancel(holder);
    holder.setScale(1).alpha = 1;
    card->setActive(true);
    for (const Handle<Node>& button : buttons) {
        lent.push_back({button, button->parent()});
        button->setParent(card.get());
        button->get<Button>()->setEnabled(false);
    }
}

void TutorialController::_btnCloseLEvel5() {
    closeCard(*Level5, 0.25f);
}

void TutorialController::_btnCloseWordBonus() {
    closeCard(*WordBonus, closingSeconds);
}

void TutorialController::_btnCloseHintChoose() {
    if (closeCard(*HintChoose, closingSeconds)) giveFreeHint(TypeGift::HintPick);
}

void TutorialController::_btnCloseHintGreat() {
    if (!closeCard(*HintGreat, closingSeconds)) return;
    UIGamePlayController::instance->resumeSwiping();
    giveFreeHint(TypeGift::HintGreat);
}

/// False for a card that is closing already.
bool TutorialController::closeCard(const Node& which, float seconds) {
    if (card.get() != &which) return false;
    card = nullptr;
    SoundController::playOnce(&SoundClips::ButtonBack);
    returnButtons();
    start(delayClose(seconds), cardSequence);
    return true;
}

Sequence TutorialController::delayClose(float time) {
    closePopup(node(), time, 0);
    co_await seconds(time);
    hideCards();
    UIGamePlayController::instance->resumeSwiping();
    deactivateWhenIdle();
}

void TutorialController::returnButtons() {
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
