#pragma once

#include "engine/anim/Curve.h"
#include "toolkit/TweenAction.h"

namespace spellbough {

/// A value tween that sends one value in each frame in which time passes.
class TweenActionTree : public TweenAction {
public:
    TweenActionTree(std::function<void(float)> receiver, Vec2 values, float seconds, std::optional<Curve> shape)
        : TweenAction(std::move(receiver), values, seconds), curve(std::move(shape)) {}

    /// The tween starts after this returns, so the caller can still set it up.
    static TweenActionTree& addTweenAction(Node& node, std::function<void(float)> action, Vec2 range, float duration,
                                           std::optional<Curve> curve = {});
    TweenActionTree& ignoreTimeScale(bool ignore);

    /// Linear when unset; it may overshoot.
    std::optional<Curve> curve;
    bool _ignoreTimeScale = false;
    /// Before the first value.
    std::function<void()> onStart;
    /// After the last value.
    std::function<void()> onFinish;

private:
    void onUpdate(float dt) override;
    void began() override;
    float shaped(float fraction) const override;
    void finished() override;
};

} // namespace spellbough
