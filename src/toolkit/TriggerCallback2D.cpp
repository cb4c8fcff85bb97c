/*
 * Sorts trigger contacts by phase and emits the matching signal, asking the shared filter anew for
 * each contact.
 */
#include "toolkit/TriggerCallback2D.h"

#include "toolkit/ComponentCallbackFunction.h"

namespace spellbough {

void TriggerEnterExitCallback2D::onTrigger(ContactPhase phase, Collider& other) {
    if (phase == ContactPhase::Enter) raise(onTriggerEnter, other);
    if (phase == ContactPhase::Exit) raise(onTriggerExit, other);
}

void TriggerEnterExitCallback2D::raise(const TriggerEvent2D& event, Collider& other) {
    if (ComponentCallbackFunction::isInvokable(*this, other)) event.emit(node(), other);
}

void TriggerCallback2D::onTrigger(ContactPhase phase, Collider& other) {
    // Stay is dealt with here because the base class ignores it; the other phases go on to the
    // base.
    if (phase == ContactPhase::Stay) return raise(onTriggerStay, other);
    TriggerEnterExitCallback2D::onTrigger(phase, other);
}

} // namespace spellbough
