/*
 * Switches a spot between ground and collector by activating one node and deactivating the other.
 */
#include "treegame/planting/TreeContainerController.h"

namespace spellbough {

void TreeContainerController::onCreate() {
    collector = node().findFirst<TreeSpawnEliteCollector>(Node::Search::All);
    spawner = node().findFirst<TreeSpawnController>(Node::Search::All);
    active();
}

void TreeContainerController::active() {
    showGround(true);
}

void TreeContainerController::block() {
    // Renewing clears the collector's arrival flag. Without it, a spot that was opened once would
    // ignore the next elites and stay blocked.
    if (collector) collector->renew();
    spawner->generator->removeTree();
    showGround(false);
}

void TreeContainerController::showGround(bool open) {
    spawner->node().setActive(open);
    if (collector) collector->node().setActive(!open);
}

} // namespace spellbough
