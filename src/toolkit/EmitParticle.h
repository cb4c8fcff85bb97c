#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Emits particles once, before its first frame, and removes itself.
class EmitParticle : public Component {
public:
    /// Its root carries a ParticleEmitter.
    Template particleSystem;
    int emitNumber = 1;
    Vec2 localPosition{0};
    Vec2 worldDirection{0};
    float velocityScale = 1;

    /// Destroys the whole node, not only this component.
    void destroy() { node().destroy(); }

private:
    void onStart() override;
};

} // namespace spellbough
