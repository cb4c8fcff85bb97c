/*
 * Turns the contacts noted during a physics step into enter, stay and exit calls by comparing them
 * with those of the step before. Calls to note gather the contacts, then report tells the
 * listeners and makes this list the previous one. A contact is told from both sides, to the
 * collider's own node and to the node of the body that carries it.
 */
#include "engine/physics/ContactBook.h"

namespace spellbough {

namespace {

using Contact = ContactBook::Contact;

bool lists(const std::vector<Contact>& contacts, const Contact& wanted) {
    return std::ranges::any_of(contacts, [&wanted](const Contact& c) {
        // The colliders may come in either order. If a pair's trigger flag changes it no longer
        // matches, so the old contact exits and a new one enters.
        return c.trigger == wanted.trigger &&
               ((c.a.collider == wanted.a.collider && c.b.collider == wanted.b.collider) ||
                (c.a.collider == wanted.b.collider && c.b.collider == wanted.a.collider));
    });
}

/// Tells the listeners on `node` of the contact as its party b sees it.
void tellListeners(const Node& node, ContactPhase phase, const Contact& contact) {
    // By index, since a listener may add a component.
    for (std::size_t i = 0; i < node.components().size() && contact.a.collider && contact.b.collider; ++i) {
        auto* listener = dynamic_cast<ContactListener*>(node.components()[i].get());
        if (!listener || !listener->isRunning()) continue;
        if (contact.trigger) {
            listener->onTrigger(phase, *contact.a.collider);
        } else {
            listener->onCollision(phase, {*contact.a.collider, *contact.b.collider, contact.point, contact.normal});
        }
    }
}

void tellBothSides(ContactPhase phase, const Contact& contact) {
    const Contact mirrored{contact.b, contact.a, contact.trigger, contact.point, -contact.normal};
    for (const Contact& seen : {contact, mirrored}) {
        if (!seen.b.collider) continue;
        const Node& own = seen.b.collider->node();
        tellListeners(own, phase, seen);
        // A body on the collider's own node is left out, or its listeners would hear of the
        // contact twice.
        if (seen.b.carrier && &seen.b.carrier->node() != &own) tellListeners(seen.b.carrier->node(), phase, seen);
    }
}

} // namespace

void ContactBook::note(const Contact& contact) {
    if (!lists(current_, contact)) current_.push_back(contact);
}

void ContactBook::report() {
    for (const Contact& contact : previous_) {
        if (!lists(current_, contact)) tellBothSides(ContactPhase::Exit, contact);
    }
    // A listener must not lead to note from here, since growing current_ would invalidate this
    // loop.
    for (const Contact& contact : current_) {
        tellBothSides(lists(previous_, contact) ? ContactPhase::Stay : ContactPhase::Enter, contact);
    }
    std::swap(previous_, current_);
    current_.clear();
}

} // namespace spellbough
