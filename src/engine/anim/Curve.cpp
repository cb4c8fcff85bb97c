/*
 * Evaluates a keyframed curve by easing between neighbouring keys.
 */
#include "engine/anim/Curve.h"

namespace spellbough {

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    // The next key is strictly later than `time` and this one is not, so the division below never
    // meets a zero span.
    const Keyframe& before = *std::prev(next);
    return glm::mix(before.value, next->value, eased(next->ease, (time - before.time) / (next->time - before.time)));
}

} // namespace spellbough
