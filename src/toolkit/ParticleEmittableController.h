#pragma once

#include "engine/render/ParticleEmitter.h"

namespace spellbough {

/// The one emitter that a scene keeps for a particle template, shared by all who emit that kind of particle.
class ParticleEmittableController : public Component {
public:
    Template prefabParticle;
    Handle<ParticleEmitter> currentParticle;

    /// All that live, oldest first.
    static std::vector<Handle<ParticleEmittableController>>& particleEmittables();
    /// The one for this template in the scene of `initalizer`, built on first use.
    static ParticleEmittableController& InstantiateParticle(const Node& initalizer, const Template& particle);

    /// A zero direction leaves the template's own.
    void emit(Vec2 worldPosition, Vec2 worldDirection, float velocityScale, int number);

private:
    void onCreate() override;
    void onDestroy() override;
};

} // namespace spellbough
