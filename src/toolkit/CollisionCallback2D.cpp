#include "toolkit/CollisionCallback2D.h"

#include "toolkit/ComponentCallbackFunction.h"

namespace spellbough {

void CollisionEnterExitCallback2D::onCollision(ContactPhase phase, const Collision& collision) {
    if (phase == ContactPhase::Enter) raise(onCollisionEnter, collision);
    if (phase == ContactPhase::Exit) raise(onCollisionExit, collision);
}

void CollisionEnterExitCallback2D::raise(const CollisionEvent2D& event, const Collision& collision) {
    if (ComponentCallbackFunction::isInvokable(*this, collision.collider)) event.emit(node(), collision);
}

void CollisionCallback2D::onCollision(ContactPhase phase, const Collision& collision) {
    if (phase == ContactPhase::Stay) return raise(onCollisionStay, collision);
    CollisionEnterExitCallback2D::onCollision(phase, collision);
}

} // namespace spellbough
