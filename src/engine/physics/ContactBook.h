#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"

namespace spellbough {

/// Remembers which colliders touched in the last step, and tells their listeners what began, went on and ended.
class ContactBook {
public:
    struct Party {
        Handle<Collider> collider;
        Handle<RigidBody> carrier;
    };
    struct Contact {
        Party a, b;
        bool trigger = false;
        Vec2 point{0};
        /// From a to b.
        Vec2 normal{0};
    };

    /// Notes a contact of this step. Two colliders count once, however many of their pieces touch.
    void note(const Contact& contact);
    /// Closes the step.
    void report();

private:
    std::vector<Contact> current_;
    std::vector<Contact> previous_;
};

} // namespace spellbough
