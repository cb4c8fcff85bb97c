/*
 * Drives a value along its range by elapsed time: the first value goes out at start, the last one
 * when the duration is reached.
 */
#include "toolkit/TweenAction.h"

namespace spellbough {

void TweenAction::destroy() {
    setEnabled(false);
    Component::destroy();
}

void TweenAction::onStart() {
    began();
    // The callback in began may have destroyed the tween, which disables it.
    if (enabled()) action(range.x);
}

void TweenAction::advance(float dt) {
    if (dt == 0) return;
    currentTime += dt;
    // With a range of 2 to 6 and a quarter of the duration gone, an unshaped tween sends 3.
    if (currentTime < duration) return action(range.x + (range.y - range.x) * shaped(currentTime / duration));
    action(range.y);
    // The receiver of the last value may have destroyed the tween, and then no finish is reported.
    if (enabled()) finished();
    destroy();
}

} // namespace spellbough
