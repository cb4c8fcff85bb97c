#pragma once

#include "engine/render/ParticleEmitter.h"

namespace spellbough {

/// Drops a flower's petals one by one, from the moment its node is activated. The petals are the children of the
/// node's first child, and each becomes a particle of the emitter on or below the node.
class WitheringFlower : public Component {
public:
    /// When the last petal has fallen.
    Signal<> onFullyWithered;

private:
    void onStart() override;
    void witherPetal();
    void emitPetal(Vec2 point) const;

    std::vector<Handle<Node>> childs;
    Handle<ParticleEmitter> particle;
    /// The emitter's range of speeds in still air.
    Vec2 particleStartSpeed{0};
};

} // namespace spellbough
