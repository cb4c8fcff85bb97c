#pragma once

#include "engine/render/Image.h"
#include "engine/render/ParticleEmitter.h"
#include "scenes/widgets/Palette.h"

/// Every emitter here plays when its node becomes active, so switching the node off and on repeats a burst.
namespace spellbough::widgets {

/// A soft round light.
Image& glow(Node& parent, Vec2 position, float diameter, Color color = palette::gold.withAlpha(0.6f));
/// Slowly turning rays of light.
Image& lightRays(Node& parent, Vec2 position, float diameter, Color color = Color::hex(0xffd666, 0.35f));

/// Coloured leaves thrown up from a point, which flutter down.
ParticleEmitter& confettiBurst(Node& parent, Vec2 position, int count = 40);
/// Coloured leaves that keep falling from the parent's top edge.
ParticleEmitter& confettiRain(Node& parent);
/// Sparkles that fly out about as far as `reach`.
ParticleEmitter& sparkleBurst(Node& parent, Vec2 position, float reach = 160, Color color = palette::gold);
/// Sparkles that keep twinkling in a box.
ParticleEmitter& twinkles(Node& parent, Vec2 position, Vec2 area, Color color = palette::white);

/// One coin of a flight to the counter, 64 units wide.
Template flyingCoin();

} // namespace spellbough::widgets
