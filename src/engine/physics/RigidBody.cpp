/*
 * Registers the body when it is enabled; PhysicsWorld does the removing.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace spellbough {

void RigidBody::onEnable() {
    PhysicsWorld::current().add(*this);
}

} // namespace spellbough
