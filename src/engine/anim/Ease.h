#pragma once

#include "engine/Math.h"

namespace spellbough {

enum class Ease {
    Linear,
    /// Holds the old value until the end.
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    /// Overshoots and settles.
    OutBack,
    OutElastic,
    OutBounce,
};

/// Shapes a fraction from 0 to 1.
float eased(Ease ease, float t);

struct Bezier {
    Vec2 start{0};
    Vec2 control1{0};
    Vec2 control2{0};
    Vec2 end{0};

    Vec2 at(float t) const;
};

} // namespace spellbough
