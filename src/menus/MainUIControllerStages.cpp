/*
 * Runs the main screen's opening, its closing and the quicker departure into a level as timed
 * sequences. Opening and closing have names so that each can stop the other before it starts. An
 * opening sets isrun for most of its length and isEnibleClick near its end. A closing finishes by
 * deactivating the node, whereas leavingToPlay fades the parts and leaves the node active.
 */
#include "core/GameManager.h"
#include "engine/anim/Tween.h"
#include "menus/MainUIController.h"
#include "menus/MenuRules.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {

namespace {

/// The main screen asks for a rating only at every fifth level.
constexpr int ratingInterval = 5;
constexpr float itemStagger = 0.1f;

} // namespace

void MainUIController::runDelayOpenMain() {
    node().setActive(true).blocksPointer = true;
    // CloseMain clears isrun before it starts a closing, so no closing needs stopping when this
    // returns.
    if (isrun) return;
    stop("closing");
    // isrun is cleared shortly before the opening is over, so one in its last steps may still be
    // running here.
    stop("opening");
    start(opening(), "opening");
}

Sequence MainUIController::opening() {
    isrun = true;
    isEnibleClick = false;
    EFBtbLEVEL->setActive(false);
    showTree();
    co_await nextFrame();

    for (std::size_t i = 0; i < ListGoMain.size(); ++i) {
        Node& item = ListGoMain[i]->setActive(true).setScale(0);
        item.alpha = 0;
        // Drops tweens that an interrupted closing may have left, which would pull the control
        // back to 0.
        tween::cancel(item);
        // The delay adds to the waits in this loop: the control at index 2 is reached after 0.3
        // seconds and starts to grow 0.2 later, at about 0.5.
        tween::scale(item, 1, 0.3f).ease(Ease::OutBack).delay(itemStagger * static_cast<float>(i));
        tween::fade(item, 1, 0.3f);
        co_await realSeconds(0.15f);
    }
    showBackdrop();
    co_await realSeconds(0.5f);
    growIn(*LogoGO, 0.5f, 2);
    co_await realSeconds(0.25f);
    showKnowledge();
    isrun = false;
    co_await realSeconds(0.1f);

    EFBtbLEVEL->setActive(true);
    // The card asks for its turn first, and comes first.
    RunSHOWDAILY();
    // Level 15 is the first to pass both tests, then 20; level 17 fails the division and level 10
    // the minimum in mayAskForRating.
    if (GameManager::currentIDMap % ratingInterval == 0 && menuRules::mayAskForRating())
        start(delayOpenRate(), "delayOpenRate");
    isEnibleClick = true;
    EfKnowledgeGO->setActive(true);
}

void MainUIController::showBackdrop() {
    // The two scales multiply, so the innermost picture starts at 1.5 × 2 = 3 times its size and
    // both settle to 1.
    Node& outer = gobg->child(0).setScale(1.5f);
    Node& inner = outer.child(0).setScale(2);
    gobg->setActive(true).alpha = 0;
    tween::scale(inner, 1, 0.5f).ease(Ease::OutBack);
    tween::scale(outer, 1, 0.25f);
    tween::fade(*gobg, 1, 0.5f);
}

void MainUIController::showKnowledge() {
    KnowledgeGO->setScale(1).setActive(true).alpha = 0;
    tween::fade(*KnowledgeGO, 1, 0.1f);
    AminSun->reset();
    AminSun->play("in", false);
    growIn(*textSunGO, 0.7f);
}

// A stopped sequence never reaches its own reset of isrun. Left set, the flag would make
// runDelayOpenMain refuse every later opening.
void MainUIController::stopOpening() {
    stop("opening");
    isrun = false;
}

void MainUIController::CloseMain() {
    // Comes before the enabled check, so that a close request cancels a waiting rate prompt even
    // when this screen is already off.
    stop("delayOpenRate");
    if (!enabled()) return;
    stopOpening();
    stop("closing");
    node().blocksPointer = false;
    start(closing(), "closing");
}

Sequence MainUIController::closing() {
    setSun();
    EfKnowledgeGO->setActive(false);
    GameManager::instance->LastPanel = EventID::CloseMain;
    EFBtbLEVEL->setActive(false);
    // Each part is switched off before it has had time to shrink, and would blink out but for these fades.
    for (const Handle<Node>& part : {LogoGO, gobg})
        tween::fade(*part, 0, itemStagger * static_cast<float>(ListGoMain.size()));
    for (std::size_t i = 0; i < ListGoMain.size(); ++i) {
        tween::scale(*ListGoMain[i], 0, 0.3f).ease(Ease::OutBack).delay(itemStagger * static_cast<float>(i));
        // The fade lasts as long as the wait below, so the control has faded by the time it is
        // switched off.
        tween::fade(*ListGoMain[i], 0, itemStagger);
        co_await realSeconds(itemStagger);
        ListGoMain[i]->setActive(false);
    }
    LogoGO->setActive(false);
    gobg->setActive(false);
    co_await realSeconds(0.25f);
    KnowledgeGO->setActive(false);
    hideTree();
    node().setActive(false);
}

Sequence MainUIController::leavingToPlay() {
    const Handle<Node> play = ListGoMain.at(playItem);
    setSun();
    tween::scale(*play, 1.2f, 0.125f);
    // Spans both steps of the Play control's motion: 0.125 seconds of growing and 0.225 of
    // shrinking make 0.35.
    tween::fade(*play, 0.5f, 0.35f);
    co_await seconds(0.125f);

    tween::scale(*play, 0, 0.225f);
    for (const Handle<Node>& part : ListGoMain) {
        if (part != play) tween::fade(*part, 0, 0.225f);
    }
    for (const Handle<Node>& part : {LogoGO, gobg, KnowledgeGO}) tween::fade(*part, 0, 0.225f);
    EfKnowledgeGO->setActive(false);
    co_await seconds(0.225f);
    play->setActive(false);
}

void MainUIController::setSun() {
    AminSun->play("out", false);
    tween::fade(*textSunGO, 0, 0.25f);
}

} // namespace spellbough
