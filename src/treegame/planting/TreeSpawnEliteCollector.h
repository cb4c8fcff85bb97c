#pragma once

#include "treegame/planting/TreeSpawnEliteController.h"

namespace spellbough {

class Collider;
class TreeContainerController;

/// Watches the area of its node's collider for a blocked planting spot. Each tile that grows into it gives off
/// elites, once, and the first of them to arrive opens the spot.
class TreeSpawnEliteCollector : public Component {
public:
    /// Calls off the elites that are out, so that the spot has to be earned again.
    void renew();
    void onEliteReached();

    /// The range from which a tile's number of elites is drawn; the draw is rounded down.
    Vec2 elitePerTile{1};
    /// Seconds between searches.
    float updatePeriod = 1;
    /// Builds an elite, whose root carries a TreeSpawnEliteController.
    Template elitePrefab;

private:
    void onEnable() override;
    void search();
    void release(BoughTile& tile);

    Handle<Collider> collider;
    Handle<TreeContainerController> parent;
    std::vector<Handle<TreeSpawnEliteController>> eliteList;
    std::vector<Handle<BoughTile>> affectedTiles;
    bool reached = false;
};

} // namespace spellbough
