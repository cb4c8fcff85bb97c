#pragma once

#include "engine/anim/Ease.h"

#include <initializer_list>
#include <vector>

namespace spellbough {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// How the curve arrives here from the keyframe before.
    Ease ease = Ease::InOutSine;
};

/// A value over time, given by keyframes in rising order. It holds its first and last value beyond them; an empty
/// curve is 0.
struct Curve {
    std::vector<Keyframe> keys;

    Curve() = default;
    Curve(std::initializer_list<Keyframe> keyframes) : keys(keyframes) {}
    /// From (0, 0) to (1, 1).
    static Curve unit(Ease ease = Ease::Linear) { return {{0, 0}, {1, 1, ease}}; }

    float evaluate(float time) const;
    float duration() const { return keys.empty() ? 0 : keys.back().time; }
};

} // namespace spellbough
