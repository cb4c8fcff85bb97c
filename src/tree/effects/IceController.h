#pragma once

#include "engine/physics/Collider.h"
#include "tree/Bough.h"

namespace spellbough {

/// Ice. Once a tree touches it, frost spreads outward over every tile of that tree within its reach.
class IceController : public Component {
public:
    void checkOverlap();
    void freeze(BoughTile& tile) const;

    /// Seconds that the frost takes for each unit of distance from this node.
    float delayScale = 0.5f;
    float colorTime = 0.5f;
    Color freezeBoughColor;
    /// The ice itself, and the area that it can freeze.
    Handle<Collider> contactCollider;
    Handle<Collider> affectCollider;

private:
    void onStart() override;
    Sequence freeze(Handle<BoughTile> tile, float delay) const;
};

} // namespace spellbough
