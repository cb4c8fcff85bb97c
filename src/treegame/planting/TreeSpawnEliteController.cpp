/*
 * Moves an elite in two phases, first fixed to a point on its tile, then straight towards the
 * collector, until its arrival is announced.
 */
#include "treegame/planting/TreeSpawnEliteController.h"

#include "engine/anim/Animator.h"
#include "treegame/planting/TreeSpawnEliteCollector.h"

namespace spellbough {

void TreeSpawnEliteController::hide() {
    updating = false;
    node().ensure<Animator>().setBool("show", false);
}

void TreeSpawnEliteController::onUpdate(float dt) {
    if (!updating) return;
    // A tile that dies or disappears ends the ride early, and the elite flies from where it is.
    if (currentTime <= onBoughTime && tile && tile->tileAlive) {
        node().setWorldPosition(tile->pointAt(tileYV));
    } else {
        fly(dt);
    }
    currentTime += dt;
}

void TreeSpawnEliteController::fly(float dt) {
    constexpr float arrivalDistance = 0.01f;
    const Vec2 way = destination->node().worldPosition() - node().worldPosition();
    const float distance = glm::length(way);
    if (distance > arrivalDistance) {
        // Moves by a share of the remaining way: speed 2, dt 0.1 and distance 0.5 give 0.4 of it,
        // or 0.2 units. The cap of 1 keeps a long frame from overshooting.
        node().setWorldPosition(node().worldPosition() + way * std::min(moveSpeed * dt / distance, 1.f));
        return;
    }
    onReachedTree.emit();
    // Stops the updates, so that arrival is announced once.
    hide();
}

} // namespace spellbough
