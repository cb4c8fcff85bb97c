#include "tree/foliage/WitherLeafParticleController.h"

#include "engine/Engine.h"

namespace spellbough {

namespace {

/// By template name. A player ends with its scene, and its handle with it.
struct Registry {
    std::map<std::string, Handle<WitherLeafParticleController>> witherParticle;
};

} // namespace

WitherLeafParticleController& WitherLeafParticleController::getWitherParticle(const Template& recipe) {
    auto& player = engine().shared<Registry>().witherParticle[recipe.name];
    if (!player) player = instantiate(recipe).get<WitherLeafParticleController>();
    return *player;
}

void WitherLeafParticleController::emit(Vec2 worldPosition, bool end, float duration) {
    after(duration, [emitter = end ? endParticle : fallParticle, worldPosition] {
        if (emitter) emitter->emitAt(worldPosition);
    });
}

} // namespace spellbough
