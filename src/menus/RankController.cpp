/*
 * Runs the rating prompt as a chain of timed sequences. Initialize shows the rate dialog after a
 * delay, and btnStar stores the choice that btnRate reads to pick between the store page and the
 * thank-you dialog. Every way out ends in close, which switches the node off once the motion is
 * over.
 */
#include "menus/RankController.h"

#include "core/Bridge.h"
#include "core/EventDispatcher.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "core/StoredCount.h"
#include "core/StoredKeys.h"
#include "engine/anim/Tween.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {
namespace {

constexpr float openingDelay = 0.5f;
constexpr float motionSeconds = 0.25f;
constexpr float smallCardScale = 0.5f;
constexpr int refusalsThatStopIt = 2;

void neverAskAgain() {
    StStorageLocal::SetBool(storedKeys::ratePrompt, false);
}

/// A dialog on its way out takes no more presses, so a double tap counts once.
void dismiss(Node& dialog) {
    dropPresses(dialog);
    shrinkOut(dialog, motionSeconds, smallCardScale, Ease::Linear);
}

} // namespace

void RankController::Initialize() {
    stopAll();
    node().setActive(true);
    start(open());
}

Sequence RankController::open() {
    node().child(0).alpha = 0;
    rateDialog().setActive(false).blocksPointer = true;
    thanksDialog().setActive(false).blocksPointer = true;
    co_await seconds(openingDelay);
    // Counted after the delay, when the dialog is about to appear, not when Initialize is called.
    ++GameManager::instance->CountShowRate;
    // The rate button waits for a choice, and btnStar enables it.
    btnRateGO->interactable = false;
    openPopup(node(), motionSeconds, smallCardScale);
}

void RankController::btnStar(int index) {
    // With five stars, index 3 lights places 0 to 2 and darkens 3 and 4, so a lower second choice
    // also puts out the extra stars.
    for (int i = 0; i < std::ssize(ListStar); ++i) ListStar[i]->child(0).setActive(i < index);
    btnRateGO->interactable = true;
    IndexStar = index;
    // Stored at the tap, so it holds even if the player then leaves without pressing the rate
    // button.
    neverAskAgain();
}

void RankController::btnRate() {
    if (IndexStar < mostStars) {
        start(showThanks());
        return;
    }
    neverAskAgain();
    SoundController::playOnce(&SoundClips::ButtonBack);
    Bridge::instance->btnRate();
    isRate = true;
    start(close(rateDialog()));
}

void RankController::_btnClose() {
    SoundController::playOnce(&SoundClips::ButtonBack);
    // Closing without having rated first turns to the thank-you dialog. After that, or after the
    // store page, the press closes whichever dialog is up.
    if (isRate || isShowTks)
        start(close(thanksDialog().active() ? thanksDialog() : rateDialog()));
    else
        start(showThanks());
}

void RankController::CloseNorate() {
    // Lives to the end of the function, so the refusal count and the flag that may follow from it
    // are both written within it.
    const auto together = StStorageLocal::transaction();
    const int refusals = storedCount::add(storedKeys::rateRefusals, 1);
    // A total of 1 leaves the prompt on, and a total of 2 stops it.
    if (refusals >= refusalsThatStopIt) neverAskAgain();
    start(close(rateDialog()));
}

Sequence RankController::showThanks() {
    isShowTks = true;
    dismiss(rateDialog());
    // The rate dialog finishes shrinking before the other one grows in its place.
    co_await seconds(motionSeconds);
    growIn(thanksDialog(), motionSeconds, smallCardScale);
    takePressesOnceIn(thanksDialog(), motionSeconds);
}

Sequence RankController::close(Handle<Node> dialog) {
    dismiss(*dialog);
    tween::fade(node().child(0), 0, motionSeconds);
    co_await seconds(motionSeconds);
    // Switched off only after the wait, which is as long as the fade and the shrinking, so both
    // can be seen to the end.
    node().setActive(false);
    if (GameManager::instance->LastPanel == EventID::CloseMain)
        EventDispatcherExtension::PostEvent(*this, EventID::MainMenu);
}

} // namespace spellbough
