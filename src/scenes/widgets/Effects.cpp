/*
 * Builds lights and particle emitters, each as a new child of the node it is given. Two private
 * presets hold what related emitters share: leaves for both kinds of confetti, sparkles for the
 * burst and the twinkles. A public function takes a preset, adds its own amount, speeds and
 * lifetimes, and moves the finished style into the emitter it creates.
 */
#include "scenes/widgets/Effects.h"

#include "scenes/widgets/Basics.h"
#include "scenes/widgets/Clips.h"
#include "scenes/widgets/Layout.h"

namespace spellbough::widgets {
namespace {

Image& light(Node& parent, std::string name, Art art, Vec2 position, float diameter, Color color) {
    return parent.addChild(std::move(name), position, Vec2(diameter)).add<Image>(art, color);
}

ParticleStyle leaves() {
    ParticleStyle style;
    style.pictures = {"ui/leaf"};
    style.colors = {palette::coral, palette::gold, palette::leaf, palette::lime};
    style.sizeRange = {32, 54};
    style.spinRange = {-200, 200};
    style.sway = 70;
    style.followsNode = true;
    return style;
}

ParticleStyle sparkles(Color color) {
    ParticleStyle style;
    style.pictures = {"ui/sparkle"};
    style.colors = {color, mix(color, palette::white, 0.65f)};
    style.endSize = 0.3f;
    style.followsNode = true;
    return style;
}

} // namespace

Image& glow(Node& parent, Vec2 position, float diameter, Color color) {
    return light(parent, "glow", "ui/glow", position, diameter, color);
}

Image& lightRays(Node& parent, Vec2 position, float diameter, Color color) {
    Image& rays = light(parent, "rays", "ui/rays", position, diameter, color);
    autoplay(rays.node(), clips::spin("", 40));
    return rays;
}

ParticleEmitter& confettiBurst(Node& parent, Vec2 position, int count) {
    ParticleStyle style = leaves();
    style.burst = count;
    style.spread = 70;
    style.speedRange = {500, 1700};
    style.lifetimeRange = {1.6f, 2.6f};
    style.gravity = {0, -800};
    style.drag = 2.2f;
    return parent.addChild("confetti", position).add<ParticleEmitter>(std::move(style));
}

ParticleEmitter& confettiRain(Node& parent) {
    ParticleStyle style = leaves();
    style.rate = 6;
    style.area = {1200, 40};
    style.direction = -90;
    style.spread = 15;
    style.speedRange = {170, 320};
    style.lifetimeRange = {4, 5.5f};
    // The emitter sits 50 units above the parent's top edge, so the leaves drift in from outside.
    // With y up, the direction of -90 points down.
    return pinned(parent, "confetti", anchor::top, {0, 50}).add<ParticleEmitter>(std::move(style));
}

ParticleEmitter& sparkleBurst(Node& parent, Vec2 position, float reach, Color color) {
    ParticleStyle style = sparkles(color);
    style.burst = 14;
    style.drag = 4;
    // A particle slowed in proportion to its speed coasts about speed / drag, so multiplying by
    // the drag makes the distance depend on reach alone. A reach of 160 gives speeds of 352 to
    // 704, which is 88 to 176 units of travel.
    style.speedRange = Vec2(0.55f, 1.1f) * reach * style.drag;
    style.lifetimeRange = {0.45f, 0.8f};
    // The square root lets a wider burst have larger sparkles without growing at the same pace:
    // four times the reach only doubles them. A reach of 160 gives about 28 to 56 units.
    style.sizeRange = Vec2(2.2f, 4.4f) * std::sqrt(reach);
    return parent.addChild("sparkles", position).add<ParticleEmitter>(std::move(style));
}

ParticleEmitter& twinkles(Node& parent, Vec2 position, Vec2 area, Color color) {
    ParticleStyle style = sparkles(color);
    // A larger box gets more sparkles, within limits. A box of 400 by 240 gives a rate of 4; width
    // and height that add up to less than 320 stay at 2, and above 1600 at 10.
    style.rate = std::clamp((area.x + area.y) / 160, 2.f, 10.f);
    style.area = area;
    style.spread = 30;
    style.speedRange = {8, 30};
    style.lifetimeRange = {0.8f, 1.4f};
    style.sizeRange = {26, 54};
    style.fadeIn = 0.3f;
    style.fadeOut = 0.4f;
    return parent.addChild("twinkles", position).add<ParticleEmitter>(std::move(style));
}

Template flyingCoin() {
    return {"FlyingCoin", [](Node& coin) { coin.setSize({64, 64}).add<Image>(Art("ui/coin")); }};
}

} // namespace spellbough::widgets
