#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Hands its node's world position and rotation to the physics, in fixed steps. It needs no collider to fall and turn.
/// Every field may be changed at any time, and moving the node moves the body.
class RigidBody : public Component {
public:
    /// World units a second squared, downward.
    static constexpr float gravity = 9.81f;

    float gravityScale = 1;
    float mass = 1;
    /// Resistance to turning. Unset, it comes from the colliders, and is 1 without any.
    std::optional<float> inertia;
    float drag = 0;
    float angularDrag = 0.05f;
    /// Applied in every step, counterclockwise.
    float torque = 0;
    Vec2 velocity{0};
    /// Degrees a second, counterclockwise.
    float angularVelocity = 0;

private:
    void onEnable() override;
};

} // namespace spellbough
