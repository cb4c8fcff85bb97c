/*
 * Shapes fractions for animation and finds points on a cubic Bezier curve.
 */
#include "engine/anim/Ease.h"

namespace spellbough {
namespace {

/// Gives an overshoot of a tenth.
constexpr float backStrength = 1.70158f;

// Dips below 0 before it rises: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
float inBack(float t) {
    return t * t * ((backStrength + 1) * t - backStrength);
}

/// A fall and three bounces, each half as long as the one before.
float outBounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    // The width is half the bounce's length. For x from 1 to 2 it is 0.5, which puts the peak at x
    // = 1.5 with a height of 1 - 0.25 = 0.75.
    const float width = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    const float fromPeak = x - (3 - 3 * width);
    return 1 - width * width + fromPeak * fromPeak;
}

} // namespace

float eased(Ease ease, float t) {
    // Pins both ends exactly; the elastic formula alone would give about 1.0005 at t = 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: break;
    // The end has already been answered above, so what is left is the old value.
    case Ease::Step: return 0;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
    case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.f) : 1 - 16 * std::pow(left, 5.f);
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
    case Ease::InBack: return inBack(t);
    // The in shape run backwards and flipped, which turns its dip into an overshoot past 1.
    case Ease::OutBack: return 1 - inBack(left);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * pi / 3);
    case Ease::OutBounce: return outBounce(t);
    }
    return t;
}

Vec2 Bezier::at(float t) const {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
}

} // namespace spellbough
