/*
 * Adds a choice of clock, an optional curve and start and finish callbacks to the shared tween, by
 * filling in the steps that the base class calls.
 */
#include "toolkit/TweenActionTree.h"

#include "engine/Engine.h"

namespace spellbough {

TweenActionTree& TweenActionTree::addTweenAction(Node& node, std::function<void(float)> action, Vec2 range,
                                                 float duration, std::optional<Curve> curve) {
    return node.add<TweenActionTree>(std::move(action), range, duration, std::move(curve));
}

TweenActionTree& TweenActionTree::ignoreTimeScale(bool ignore) {
    _ignoreTimeScale = ignore;
    return *this;
}

void TweenActionTree::onUpdate(float dt) {
    // Scaled time that stands still gives a dt of zero, which advance ignores, so only a tween on
    // real time runs on through a pause.
    advance(_ignoreTimeScale ? engine().time.realDelta : dt);
}

void TweenActionTree::began() {
    // This is the callback field, which hides the component method of the same name.
    if (onStart) onStart();
}

float TweenActionTree::shaped(float fraction) const {
    return curve ? curve->evaluate(fraction) : fraction;
}

void TweenActionTree::finished() {
    if (onFinish) onFinish();
}

} // namespace spellbough
