#pragma once

#include "engine/anim/Curve.h"
#include "engine/scene/Node.h"

namespace spellbough {

/// Feeds a callback one value a frame, from exactly `range.x` to exactly `range.y`, then removes itself.
/// Unlike the engine's tweens it is a component, so it rests while its node is inactive. `destroy()` silences it at
/// once.
class TweenActionTree : public Component {
public:
    /// The tween starts after this returns, so the caller can still set it up.
    static TweenActionTree& addTweenAction(Node& node, std::function<void(float)> action, Vec2 range, float duration,
                                           std::optional<Curve> curve = {});
    TweenActionTree& ignoreTimeScale(bool ignore);

    float duration = 0;
    Vec2 range{0};
    /// Linear when unset; it may overshoot.
    std::optional<Curve> curve;
    bool _ignoreTimeScale = false;
    float currentTime = 0;
    std::function<void(float)> action;
    /// Before the first value. It hides the hook of the same name, so the tween starts from its first update.
    std::function<void()> onStart;
    /// After the last value.
    std::function<void()> onFinish;

private:
    void onUpdate(float dt) override;
    void begin();
    void finish();

    bool begun_ = false;
};

} // namespace spellbough
