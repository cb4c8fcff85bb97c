/*
 * Runs level 1's tutorial as two named sequences, and holds the closing code that it shares with
 * the cards. OpenLevel1() starts "step1"; the first answer makes CloseLevel1Step1() stop it and
 * start "step2", and the next answer ends the tutorial. Both sequences loop in demonstrate() until
 * onUpdate() sees a press and sets `isClick`. The panel's node is switched off once neither level
 * 1 nor a card needs it.
 */
#include "ingame/TutorialController.h"

#include "board/GameController.h"
#include "board/ListAnswerController.h"
#include "board/LocationWord.h"
#include "board/WordController.h"
#include "core/GameManager.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"

namespace spellbough {

namespace {

bool isLevel1Pending() {
    return StStorageLocal::GetBool(storedKeys::level1Tutorial) || GameManager::instance->isShowtutSetting;
}

Vec2 keyPosition(int index) {
    return GameController::instance->ListKeyWord.at(index)->node().worldPosition();
}

} // namespace

bool TutorialController::Demonstration::isFound() const {
    return std::ranges::all_of(cells,
                               [](int cell) { return ListAnswerController::instance->ListGO.at(cell)->isActive; });
}

void TutorialController::Demonstration::hideHand() const {
    path->setActive(false);
    hand->setActive(false);
}

void TutorialController::OpenLevel1() {
    if (GameManager::currentIDMap != 1 || !isLevel1Pending()) return;
    inLevel1 = true;
    node().setActive(true);
    start(delayLevel1(), "step1");
}

Sequence TutorialController::delayLevel1() {
    goUI->setParent(tranUIRun.get());
    co_await seconds(1.5f);
    // Forgets a press made during the wait above, which would otherwise skip the loop in
    // demonstrate().
    isClick = false;
    // The level may have been left half done.
    const Demonstration step = step1().isFound() ? step2() : step1();
    co_await demonstrate(step);
}

Sequence TutorialController::OpenLevel1Step2() {
    co_await seconds(1);
    isClick = false;
    co_await delayLevel1Step2();
}

Sequence TutorialController::delayLevel1Step2() {
    co_await seconds(0.5f);
    co_await nextFrame();
    // The player may have found the second word first.
    const Demonstration step = step2().isFound() ? step1() : step2();
    co_await demonstrate(step);
    StStorageLocal::SetBool(storedKeys::level1Tutorial, false);
}

/// Traces the step's word over and over, until a pass begins after the player has pressed.
Sequence TutorialController::demonstrate(Demonstration step) {
    bgTutorial->setActive(true).setParent(tranBgTut.get());
    step.text->setActive(true);
    step.path->setActive(true).alpha = 0;
    tween::fade(*step.path, 1, 0.25f);
    step.hand->setActive(true).setWorldPosition(keyPosition(step.keys[0]));
    for (const int cell : step.cells) ListAnswerController::instance->ListGO.at(cell)->markForTutorial();

    // One pass takes 0.1 + 1.5 + 0.75 + 0.75 = 3.1 seconds. The flag is tested only between
    // passes, so the loop can outlast a press by nearly that long, which is why onUpdate() hides
    // the hand itself.
    while (!isClick) {
        tween::moveWorld(*step.hand, keyPosition(step.keys[0]), 0.01f);
        tween::fade(*step.hand, 1, 0.01f);
        co_await seconds(0.1f);
        tween::moveWorld(*step.hand, keyPosition(step.keys[1]), 1.5f).ease(Ease::InOutSine);
        co_await seconds(1.5f);
        // The fade below starts halfway through this 1.5-second stroke, so the hand vanishes as it
        // reaches the last tile.
        tween::moveWorld(*step.hand, keyPosition(step.keys[2]), 1.5f);
        co_await seconds(0.75f);
        tween::fade(*step.hand, 0, 0.75f).ease(Ease::InQuad);
        co_await seconds(0.75f);
    }
}

void TutorialController::onUpdate(float) {
    if (!inLevel1 || isClick || !engine().input.pointer().pressed) return;
    isClick = true;
    step1().hideHand();
    step2().hideHand();
}

void TutorialController::CloseLevel1Step1() {
    if (!inLevel1) return;
    // With `isRun` set the second step had its turn, so this answer ends the tutorial, as does a
    // level with no word left to show.
    if (isRun || !isLevel1Pending() || GameController::instance->checkLastWordOnLevel().empty()) {
        endLevel1();
        return;
    }
    // A quick player may have answered before the first step has shown.
    stop("step1");
    hideDemonstrations();
    isClick = false;
    isRun = true;
    start(OpenLevel1Step2(), "step2");
}

void TutorialController::hideDemonstrations() {
    bgTutorial->setActive(false);
    for (const Demonstration& step : {step1(), step2()}) {
        step.text->setActive(false);
        step.hideHand();
    }
}

void TutorialController::endLevel1() {
    stop("step1");
    stop("step2");
    hideDemonstrations();
    // CloseALL() also comes here on other levels, where the play area was not lifted and must stay
    // where it is.
    if (std::exchange(inLevel1, false)) goUI->setParent(tranUINormal.get());
    deactivateWhenIdle();
}

void TutorialController::CloseALL() {
    returnButtons();
    hideCards();
    card = nullptr;
    // Comes last because deactivateWhenIdle(), which it calls, switches the panel off only with
    // the dim layer hidden and `card` cleared.
    endLevel1();
}

// Level 1's tutorial and the bonus jar's card can be up at the same time, and a card may be waiting for its turn.
void TutorialController::deactivateWhenIdle() {
    if (!inLevel1 && !card && !node().child(0).active()) node().setActive(false);
}

} // namespace spellbough
