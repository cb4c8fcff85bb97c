#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// A number that glides at constant speed to a target, which may change on the way.
class TweenNumber : public Component {
public:
    static TweenNumber& tweenNumber(Node& node, float param);
    /// Without any time it jumps there and reports nothing.
    void setValueTo(float to, float seconds);

    /// The current value.
    float param = 0;
    float valueTo = 0;
    /// Seconds left.
    float duration = 0;
    std::function<void(float)> onParamChanged;

private:
    void onUpdate(float dt) override;
};

} // namespace spellbough
