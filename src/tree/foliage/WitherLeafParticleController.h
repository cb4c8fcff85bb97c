#pragma once

#include "engine/render/ParticleEmitter.h"

namespace spellbough {

/// Plays the fall of every leaf of one kind in the scene, as one particle each.
class WitherLeafParticleController : public Component {
public:
    /// The scene's player made from that template, created on first use.
    static WitherLeafParticleController& getWitherParticle(const Template& recipe);

    /// One particle after `duration` seconds. `end` is for the end of a level.
    void emit(Vec2 worldPosition, bool end, float duration);

    Handle<ParticleEmitter> endParticle;
    Handle<ParticleEmitter> fallParticle;
    /// What it was made from.
    Template prefab;
};

} // namespace spellbough
