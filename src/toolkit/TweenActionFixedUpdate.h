#pragma once

#include "toolkit/TweenAction.h"

namespace spellbough {

/// A linear value tween that sends one value in each fixed step.
class TweenActionFixedUpdate : public TweenAction {
public:
    TweenActionFixedUpdate(std::function<void(float)> receiver, Vec2 values, float seconds)
        : TweenAction(std::move(receiver), values, seconds) {}

    static TweenActionFixedUpdate& addTweenAction(Node& node, std::function<void(float)> action, Vec2 range,
                                                  float duration) {
        return node.add<TweenActionFixedUpdate>(std::move(action), range, duration);
    }

private:
    void onFixedUpdate(float step) override { advance(step); }
};

} // namespace spellbough
