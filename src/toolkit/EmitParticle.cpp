#include "toolkit/EmitParticle.h"

#include "toolkit/ParticleEmittableController.h"

namespace spellbough {

void EmitParticle::onStart() {
    ParticleEmittableController::InstantiateParticle(node(), particleSystem)
        .emit(node().toWorld(localPosition), worldDirection, velocityScale, emitNumber);
    Component::destroy();
}

} // namespace spellbough
