/*
 * Keeps a list, shared through the engine, of emitters that are reused per template and scene.
 * InstantiateParticle searches it and builds an emitter only when none matches; each one enters
 * the list in onCreate and leaves it in onDestroy.
 */
#include "toolkit/ParticleEmittableController.h"

#include "engine/Engine.h"

namespace spellbough {

namespace {

// Nodes below the persistent root count as one scene, and the rest as the other.
Node& sceneOf(const Node& node) {
    return node.isBelow(engine().persistentRoot()) ? engine().persistentRoot() : engine().root();
}

} // namespace

std::vector<Handle<ParticleEmittableController>>& ParticleEmittableController::particleEmittables() {
    return engine().shared<std::vector<Handle<ParticleEmittableController>>>();
}

ParticleEmittableController& ParticleEmittableController::InstantiateParticle(const Node& initalizer,
                                                                              const Template& particle) {
    Node& scene = sceneOf(initalizer);
    for (const auto& known : particleEmittables()) {
        // A handle whose emitter has gone is passed over, so a new one is built in its place.
        if (known && known->prefabParticle == particle && &sceneOf(known->node()) == &scene) return *known;
    }
    auto& fresh = instantiate(particle, scene).add<ParticleEmittableController>();
    fresh.prefabParticle = particle;
    return fresh;
}

void ParticleEmittableController::emit(Vec2 worldPosition, Vec2 worldDirection, float velocityScale, int number) {
    currentParticle->emitAt(worldPosition, number, worldDirection, velocityScale);
}

void ParticleEmittableController::onCreate() {
    // emit goes through this handle, so the template's root must carry a ParticleEmitter.
    currentParticle = node().get<ParticleEmitter>();
    particleEmittables().emplace_back(this);
}

void ParticleEmittableController::onDestroy() {
    std::erase_if(particleEmittables(), [this](const auto& known) { return !known || known.get() == this; });
}

} // namespace spellbough
