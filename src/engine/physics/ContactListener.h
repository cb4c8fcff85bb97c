#pragma once

#include "engine/physics/Collider.h"

namespace spellbough {

enum class ContactPhase { Enter, Stay, Exit };

/// Two solid colliders touching, as one of them sees it.
struct Collision {
    /// The other party.
    Collider& collider;
    Collider& ownCollider;
    /// In the world, as last seen. The normal points away from the other party.
    Vec2 point;
    Vec2 normal;
};

/// Hears, after each physics step, of the contacts of the colliders on its node and of those that its node's RigidBody
/// carries. A contact takes a RigidBody on at least one side. A collider that is destroyed leaves without an exit.
class ContactListener : public Component {
public:
    virtual void onCollision(ContactPhase /*phase*/, const Collision& /*collision*/) {}
    /// When either collider is a trigger.
    virtual void onTrigger(ContactPhase /*phase*/, Collider& /*other*/) {}
};

} // namespace spellbough
