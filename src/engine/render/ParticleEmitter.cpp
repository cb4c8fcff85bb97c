/*
 * Creates, moves and draws short-lived particles. Each update first works out how many are due
 * from the rate and a pending burst, then moves all of them and removes the expired. Particles
 * live either in the node's space or in the world's; `unit` and the turn in `emitAt` convert style
 * values to that space, and `paint` must draw in the same one.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/Painter.h"

namespace spellbough {
namespace {

/// Radians a second.
constexpr float swayRate = 3;

float within(Vec2 range) {
    return engine().cosmeticRandom().range(range.x, range.y);
}

} // namespace

void ParticleEmitter::onEnable() {
    if (style.playOnEnable) play();
}

// The burst waits for the next update, by when whoever made the emitter has put it in its place.
void ParticleEmitter::play() {
    // Particles still alive are kept; only the clock, the fraction owed and the burst start
    // afresh.
    playing_ = burstOwed_ = true;
    playTime_ = owed_ = 0;
}

/// The length of one of the node's units in the space where the particles live.
float ParticleEmitter::unit() const {
    return style.followsNode ? 1 : std::abs(node().worldScale().y);
}

void ParticleEmitter::emit(int count) {
    emitAt(node().worldPosition(), count);
}

void ParticleEmitter::emitAt(Vec2 worldPosition, int count, Vec2 worldDirection, float speedFactor) {
    Random& random = engine().cosmeticRandom();
    const float nodeTurn = node().worldRotation();
    const float turn = style.followsNode ? 0 : nodeTurn;
    const Vec2 origin = style.followsNode ? node().toLocal(worldPosition) : worldPosition;
    // A given direction has the node's turn taken off, because the heading adds `turn` back in the
    // world: 90 degrees on a node turned by 30 aims at 60 and heads for 90. Particles in the
    // node's space add nothing and stay at 60.
    const float aim = worldDirection == Vec2(0)
                          ? style.direction
                          : glm::degrees(std::atan2(worldDirection.y, worldDirection.x)) - nodeTurn;
    const float length = unit();
    for (int i = 0; i < count; ++i) {
        Particle& born = particles_.emplace_back();
        const Vec2 offset{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
        const float heading = turn + aim + within({-style.spread, style.spread});
        born.position = origin + rotated(offset * style.area * length, turn);
        born.velocity = rotated({within(style.speedRange) * speedFactor * length, 0}, heading);
        born.lifetime = within(style.lifetimeRange);
        born.size = within(style.sizeRange) * length;
        born.spin = within(style.spinRange);
        born.angle = style.spinRange == Vec2(0) ? 0 : within({0, 360});
        born.phase = within({0, 2 * pi});
        if (!style.colors.empty()) born.color = random.pick(style.colors);
        if (!style.pictures.empty()) born.picture = random.pick(style.pictures);
    }
}

void ParticleEmitter::warmUp(float seconds) {
    constexpr float step = 0.05f;
    // Rounds up to whole steps: 0.12 seconds takes three.
    for (int i = 0; static_cast<float>(i) * step < seconds; ++i) simulate(step);
}

void ParticleEmitter::onUpdate(float dt) {
    simulate(style.realTime ? engine().time.realDelta : dt);
}

void ParticleEmitter::simulate(float dt) {
    if (playing_) {
        owed_ += style.rate * dt;
        const float due = std::floor(owed_);
        // The fraction carries over, so low rates still emit: at 0.16 a step, the seventh reaches
        // 1.12, emits one and keeps 0.12.
        owed_ -= due;
        const int count = static_cast<int>(due) + (std::exchange(burstOwed_, false) ? style.burst : 0);
        if (count > 0) emit(count);
        playTime_ += dt;
        // Checked after emitting, so even a very short duration lets its burst out. Zero or less
        // plays without end.
        playing_ = style.duration <= 0 || playTime_ < style.duration;
    }
    if (particles_.empty()) return;

    const float length = unit();
    // Exponential, so the drag over a second is the same however many steps it is cut into.
    const float keptSpeed = std::exp(-style.drag * dt);
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity = (particle.velocity + style.gravity * length * dt) * keptSpeed;
        particle.position += particle.velocity * dt;
        particle.position.x += std::sin(particle.phase + particle.age * swayRate) * style.sway * length * dt;
        particle.angle += particle.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::paint(Painter& painter) {
    if (!style.followsNode) painter.useWorldSpace();
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * glm::mix(1.f, style.endSize, life);
        // Written this way round to skip a size that is not a number as well, as a lifetime of
        // zero can give.
        if (!(size > 0)) continue;
        Color tint = particle.color * color;
        // With a fade of 0.2, a life of 0.05 has a quarter of the opacity. A fade of zero never
        // gets to the division.
        if (life < style.fadeIn) tint.a *= life / style.fadeIn;
        if (1 - life < style.fadeOut) tint.a *= (1 - life) / style.fadeOut;

        if (const Art art = particle.picture) {
            // The size is the longer side: a 200 by 100 picture at size 50 is drawn 50 by 25.
            const Vec2 extent = art.size() * size / std::max(art.size().x, art.size().y);
            painter.turnedPicture(painter.regionOf(art, extent.x), particle.position, extent, particle.angle, tint);
        } else {
            // The radius exceeds half the side and is cut down to it, which makes a disc.
            painter.shape(Rect::around(particle.position, Vec2(size)), {size}, {tint});
        }
    }
}

} // namespace spellbough
