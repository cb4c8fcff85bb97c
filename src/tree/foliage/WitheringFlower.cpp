#include "tree/foliage/WitheringFlower.h"

#include "tree/fields/TotalLightController.h"
#include "tree/genome/Draw.h"

namespace spellbough {

namespace {

constexpr float firstPetalDelay = 0.5f;
constexpr Vec2 petalPeriod{0.1f, 0.3f};
/// In wind a petal leaves this much faster, downwind and this many degrees above the horizon.
constexpr float windSpeedFactor = 3;
constexpr float windLift = 30;

} // namespace

void WitheringFlower::onStart() {
    particle = node().findFirst<ParticleEmitter>();
    particleStartSpeed = particle->style.speedRange;
    for (Node* petal : node().child(0).children()) {
        if (petal->active()) childs.emplace_back(petal);
    }
    repeat("witherPetal", firstPetalDelay, draw(petalPeriod), [this] { witherPetal(); });
}

void WitheringFlower::witherPetal() {
    if (childs.empty()) return;
    Node& petal = *childs.front();
    childs.erase(childs.begin());
    emitPetal(petal.worldBounds().center());
    petal.destroy();
    if (!childs.empty()) return;

    // The emitter outlives the flower, so that the petals in the air finish their fall.
    particle->node().setParent(nullptr);
    particle->node().destroy(particle->style.lifetimeRange.y);
    onFullyWithered.emit();
    destroy();
}

void WitheringFlower::emitPetal(Vec2 point) const {
    const Winds winds = TotalLightController::fields().winds;
    if (winds.empty()) {
        particle->emitAt(point, 1, {0, 1});
        return;
    }
    const bool leftward = TreeWind::windsAffectToPoint(point, winds).x < 0;
    particle->style.speedRange = particleStartSpeed * windSpeedFactor;
    particle->emitAt(point, 1, rotated({1, 0}, leftward ? 180 - windLift : windLift));
}

} // namespace spellbough
