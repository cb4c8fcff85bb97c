#pragma once

#include "engine/render/Art.h"
#include "engine/render/Graphic.h"

namespace spellbough {

/// How particles are born and how they move. Lengths are in the emitter node's units; a Vec2 that is called a range
/// holds the least and the greatest value.
struct ParticleStyle {
    /// One is picked for each particle. With none, particles are discs.
    std::vector<Art> pictures;
    std::vector<Color> colors;
    /// Particles a second while playing.
    float rate = 0;
    /// Particles at once when play begins.
    int burst = 0;
    /// Seconds that play lasts; 0 for no end.
    float duration = 0;
    bool playOnEnable = true;
    /// The box around the point of emission in which particles appear.
    Vec2 area{0};
    /// Degrees counterclockwise from the node's right, and how far to either side of that.
    float direction = 90;
    float spread = 180;
    Vec2 speedRange{0};
    Vec2 lifetimeRange{1};
    Vec2 sizeRange{1};
    /// Degrees a second. Spinning particles also start at a random angle.
    Vec2 spinRange{0};
    Vec2 gravity{0};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// Sideways speed of a leaf-like flutter.
    float sway = 0;
    /// Size at the end of life, as a factor.
    float endSize = 1;
    /// The shares of its life over which a particle appears and disappears.
    float fadeIn = 0;
    float fadeOut = 0.3f;
    /// Particles move with the node rather than staying in the world. Use it on a canvas whose camera moves.
    bool followsNode = false;
    bool realTime = false;
};

/// Emits, moves and draws small pictures. Deactivating its node removes them.
class ParticleEmitter : public Graphic {
public:
    explicit ParticleEmitter(ParticleStyle look = {}) : style(std::move(look)) {}

    ParticleStyle style;

    void play();
    /// Stops emitting; the living particles finish.
    void stopEmitting() { playing_ = false; }
    void emit(int count);
    /// From a point in the world. `worldDirection`, unless zero, replaces the style's direction.
    void emitAt(Vec2 worldPosition, int count = 1, Vec2 worldDirection = {0, 0}, float speedFactor = 1);
    /// Runs time forward, so that an ambient effect is already under way when it is first seen.
    void warmUp(float seconds);
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void paint(Painter& painter) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin, phase;
        Color color;
        Art picture;
    };

    void onEnable() override;
    void onDisable() override { particles_.clear(); }
    void onUpdate(float dt) override;
    void simulate(float dt);
    float unit() const;

    std::vector<Particle> particles_;
    float playTime_ = 0;
    float owed_ = 0;
    bool playing_ = false;
    bool burstOwed_ = false;
};

} // namespace spellbough
