/*
 * Runs reset once at start and again for each new tree that the first spot's generator announces.
 */
#include "treegame/planting/SequenceTreeController.h"

#include "treegame/GPC.h"

namespace spellbough {

void SequenceTreeController::onStart() {
    spawners.at(0)->spawner->generator->onSpawnNewTree.connect(*this, &SequenceTreeController::reset);
    reset();
}

void SequenceTreeController::reset() {
    spawners.front()->active();
    // Starts at 1 to leave the first spot open; with a single spot nothing is blocked.
    for (std::size_t i = 1; i < spawners.size(); ++i) spawners[i]->block();
    GPC::instance->softResetGame();
}

} // namespace spellbough
