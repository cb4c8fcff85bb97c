#pragma once

#include "treegame/planting/TreeSpawnController.h"
#include "treegame/planting/TreeSpawnEliteCollector.h"

namespace spellbough {

/// A planting spot, which shows either its ground or its collector. It finds both below its node; a level's first
/// spot is never blocked and needs no collector.
class TreeContainerController : public Component {
public:
    /// Opens the spot for planting.
    void active();
    /// Closes it and removes its tree.
    void block();

    Handle<TreeSpawnEliteCollector> collector;
    Handle<TreeSpawnController> spawner;

private:
    void onCreate() override;
    void showGround(bool open);
};

} // namespace spellbough
