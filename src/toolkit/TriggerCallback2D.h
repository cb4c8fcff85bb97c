#pragma once

#include "toolkit/ColliderCallbackInterface.h"

namespace spellbough {

/// Passes on what enters and leaves a trigger, if it gets through the filter.
class TriggerEnterExitCallback2D : public ColliderCallbackInterface {
public:
    /// With this component's node and the other collider.
    using TriggerEvent2D = Signal<Node&, Collider&>;

    TriggerEvent2D onTriggerEnter;
    TriggerEvent2D onTriggerExit;

protected:
    void onTrigger(ContactPhase phase, Collider& other) override;
    void raise(const TriggerEvent2D& event, Collider& other);
};

/// Also passes on every step for which something stays inside.
class TriggerCallback2D : public TriggerEnterExitCallback2D {
public:
    TriggerEvent2D onTriggerStay;

private:
    void onTrigger(ContactPhase phase, Collider& other) override;
};

} // namespace spellbough
