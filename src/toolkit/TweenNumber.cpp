/*
 * Moves a number towards its target by a share of the remaining distance in each update, and
 * reports each new value.
 */
#include "toolkit/TweenNumber.h"

namespace spellbough {

TweenNumber& TweenNumber::tweenNumber(Node& node, float param) {
    auto& number = node.add<TweenNumber>();
    number.setValueTo(param, 0);
    return number;
}

void TweenNumber::setValueTo(float to, float seconds) {
    // The update skips a duration of zero, so the jump has to happen here.
    if (seconds <= 0) param = to;
    valueTo = to;
    duration = std::max(seconds, 0.f);
}

void TweenNumber::onUpdate(float dt) {
    if (duration <= 0) return;
    // The share grows as time runs out, which keeps the speed constant. From 0 to 10 with 2
    // seconds left, a dt of 0.5 covers a quarter, 2.5; the next covers a third of the remaining
    // 7.5, again 2.5.
    param = std::lerp(param, valueTo, std::min(dt / duration, 1.f));
    // Before the report, whose listener may aim anew.
    duration = std::max(duration - dt, 0.f);
    if (onParamChanged) onParamChanged(param);
}

} // namespace spellbough
