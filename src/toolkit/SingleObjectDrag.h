#pragma once

#include "engine/physics/Collider.h"
#include "toolkit/SubMultipleTouchController.h"

namespace spellbough {

/// Lets a finger that lands on its node's collider carry the node about.
class SingleObjectDrag : public SubMultipleTouchController {
public:
    Handle<Collider> colliders;

    bool isMatch(Vec2 screenPosition) override;

private:
    void onCreate() override;
    void follow(Vec2 screenPosition);
};

} // namespace spellbough
