#pragma once

#include "treegame/transitions/SceneSwitchAnimation.h"

namespace spellbough {

class Image;

/// A circle, the first Image at or below its node, that shrinks from covering the screen and grows to cover it again.
/// It runs in real time.
class CircleScaleToCamera : public SceneSwitchAnimation {
public:
    /// By how much a circle with these bounds has to grow to cover `view`.
    static float coverFactor(const Rect& circle, const Rect& view);

    float sceneIn(float scale, const Curve& curve) override;
    float sceneOut(float scale, const Curve& curve) override;
    Image& image() const;

    float durationIn = 1;
    float durationOut = 1;

private:
    /// From one share of the way to covering the screen to another.
    TweenActionTree& grow(Vec2 shares, float seconds, const Curve& curve);

    std::optional<Vec2> restScale_;
};

} // namespace spellbough
