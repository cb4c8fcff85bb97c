#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// What the value tweens share: a component that feeds a callback values from exactly `range.x` to exactly `range.y`
/// and then removes itself. Unlike the engine's tweens it rests while its node is inactive.
class TweenAction : public Component {
public:
    float duration = 0;
    Vec2 range{0};
    float currentTime = 0;
    std::function<void(float)> action;

    /// Stops it at once: nothing more is called, even when a callback of its own does this.
    void destroy();

protected:
    TweenAction(std::function<void(float)> receiver, Vec2 values, float seconds)
        : duration(seconds), range(values), action(std::move(receiver)) {}

    void advance(float dt);

private:
    void onStart() final;
    virtual void began() {}
    virtual float shaped(float fraction) const { return fraction; }
    virtual void finished() {}
};

} // namespace spellbough
