#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "tree/BoughTile.h"

namespace spellbough {

class TreeSpawnEliteCollector;

/// An "elite": a spark that rides a bough for a while, then flies to the collector that called it up.
/// On arrival its node's Animator has the boolean "show" cleared.
class TreeSpawnEliteController : public Component {
public:
    void hide();
    /// Destroys the whole node, not only this component.
    void destroy() { node().setActive(false).destroy(); }

    float onBoughTime = 0;
    float moveSpeed = 1;
    /// Its place on the tile, from 0 at the start to 1 at the end.
    float tileYV = 0;
    Handle<BoughTile> tile;
    Handle<TreeSpawnEliteCollector> destination;
    Signal<> onReachedTree;

private:
    void onUpdate(float dt) override;
    void fly(float dt);

    bool updating = true;
    float currentTime = 0;
};

} // namespace spellbough
