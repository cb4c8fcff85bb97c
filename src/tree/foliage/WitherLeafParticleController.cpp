/*
 * Shares one particle player per leaf template, so that all leaves of a kind emit through the same
 * emitters.
 */
#include "tree/foliage/WitherLeafParticleController.h"

#include "engine/Engine.h"

namespace spellbough {

namespace {

/// A player ends with its scene, and its handle with it.
struct Registry {
    std::vector<Handle<WitherLeafParticleController>> witherParticle;
};

} // namespace

WitherLeafParticleController& WitherLeafParticleController::getWitherParticle(const Template& recipe) {
    auto& players = engine().shared<Registry>().witherParticle;
    // Players that have ended leave empty handles, which must go first because the loop below
    // reads each handle unchecked.
    std::erase(players, nullptr);
    for (const auto& player : players) {
        if (player->prefab == recipe) return *player;
    }
    auto& made = *players.emplace_back(instantiate(recipe).get<WitherLeafParticleController>());
    made.prefab = recipe;
    return made;
}

void WitherLeafParticleController::emit(Vec2 worldPosition, bool end, float duration) {
    // The emitter is chosen now but checked again after the delay, since it may be gone by then.
    after(duration, [emitter = end ? endParticle : fallParticle, worldPosition] {
        if (emitter) emitter->emitAt(worldPosition);
    });
}

} // namespace spellbough
