#pragma once

#include "toolkit/ColliderCallbackInterface.h"

namespace spellbough {

/// Passes on the beginning and the end of each collision that gets through the filter.
class CollisionEnterExitCallback2D : public ColliderCallbackInterface {
public:
    /// With this component's node.
    using CollisionEvent2D = Signal<Node&, const Collision&>;

    CollisionEvent2D onCollisionEnter;
    CollisionEvent2D onCollisionExit;

protected:
    void onCollision(ContactPhase phase, const Collision& collision) override;
    void raise(const CollisionEvent2D& event, const Collision& collision);
};

/// Also passes on every step for which the collision lasts.
class CollisionCallback2D : public CollisionEnterExitCallback2D {
public:
    CollisionEvent2D onCollisionStay;

private:
    void onCollision(ContactPhase phase, const Collision& collision) override;
};

} // namespace spellbough
