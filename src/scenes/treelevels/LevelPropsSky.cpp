/*
 * Builds what hangs in the sky of a tree level: the sun with its lights, the wind, the clouds and
 * the row of stars to fill. Level designs give positions and radii in world units while pictures
 * are sized in canvas units, and the stage node bridges the two. A light or wind gets its role
 * from the RegisterAs components added to its node, so one node can serve in several roles. The
 * star row is laid out from the main camera's view, which must therefore exist before skyStars is
 * called.
 */
#include "scenes/treelevels/LevelProps.h"

#include "core/SoundController.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "scenes/characters/Characters.h"
#include "scenes/treegame/TreeScenery.h"
#include "scenes/widgets/Widgets.h"
#include "tree/fields/RegisterAs.h"
#include "tree/fields/TreeDirectionalWind.h"
#include "tree/fields/TreePointLight.h"
#include "treegame/stars/GameStarController.h"

namespace spellbough {

using namespace widgets;

namespace {

constexpr Color sunlight = Color::hex(0xffe88f);
/// A wind of this strength or more is drawn.
constexpr float visibleWind = 50;
/// From the top of the screen to the sky stars, in canvas units: just under the counters.
constexpr float starsInset = 236;

// Returns the node rather than the light, so that the caller can chain the components that
// register it.
Node& pointLight(Node& parent, Vec2 position, float weight, float inner, float outer) {
    auto& light = parent.addChild("light", position).add<TreePointLightBehaviour>();
    light.lightWeight = weight;
    light.minimumRadius = inner;
    light.maximumRadius = outer;
    return light.node();
}

void addGusts(Node& parent, float strength) {
    const ParticleStyle gusts{.pictures = {"levels/gust"},
                              .colors = {palette::white.withAlpha(0.9f)},
                              .rate = 9,
                              .area = {9, 6.5f},
                              .direction = 0,
                              .spread = 3,
                              .speedRange = {2, 3.2f},
                              .lifetimeRange = {1.2f, 1.9f},
                              .sizeRange = {0.8f, 1.4f},
                              .fadeIn = 0.35f,
                              .fadeOut = 0.45f,
                              .followsNode = true};
    // A negative strength mirrors this node, which carries the emitter's offset from x = -1.5 over
    // to x = 1.5. The emitter needs its own child node for that, since a scale does not move the
    // node it is set on.
    Node& air = parent.addChild("gusts", {0, 3.8f}).setScale({strength < 0 ? -1 : 1, 1});
    air.addChild("upwind", {-1.5f, 0}).add<ParticleEmitter>(gusts);
}

/// Each star rings the next note of the scale as it lights.
void addSkyStar(Node& row, Vec2 position, int note) {
    Node& holder = row.addChild("sky star", position);
    Node& star = holder.addChild("picture");
    Node& dark = star.addChild("dark");
    icon(dark, "star", {0, 0}, 104, palette::glass);
    icon(dark, "star_outline", {0, 0}, 104, palette::white);
    Node& lit = star.addChild("lit").setActive(false);
    glow(lit, {0, 0}, 240);
    picture(lit, "ui/star", {0, 0}, 104);
    sparkleBurst(lit, {0, 0}, 110);

    // The animator sits on "picture", so its paths "lit" and "dark" are looked up below that node,
    // while the twinkle controller goes on the holder above it. "Filled" picks the clip: 1 lights
    // the star, 0 shakes the dark one.
    auto& animator = star.add<Animator>();
    animator.add("Light", clips::popIn("lit").active("lit", {{0, 1}}).event(0, "ring"));
    animator.add("Darken", clips::shake("dark", 10));
    animator.when("Filled", 1, "Light").when("Filled", 0, "Darken");
    animator.onEvent.connect([note](const std::string&) {
        // The star's index in the row is also the index of its note, so ListPointTouch needs an
        // entry for each star. Without a sound controller the star lights silently.
        if (const auto& sound = SoundController::instance) sound->PlayRandomSfx(sound->ListPointTouch.at(note));
    });
    // World units to one canvas unit of the screen. A view 20 units high on a screen of 2000 gives
    // 0.01, and so a padding of (236 - 20) * 0.01 = 2.16.
    const float pixel = Camera::main()->visibleWorld().size().y / engine().screenSize().y;
    holder.add<TwinkleStarController>().starPaddingTop = (starsInset - 20) * pixel;
}

} // namespace

// Children of a stage are measured in canvas units: a picture 2 * r * canvasUnitsPerWorldUnit wide
// ends up 2 * r world units wide, because the scale cancels the factor.
Node& levelProps::stage(Node& parent, Vec2 position) {
    return parent.addChild("stage", position).setScale(1 / canvasUnitsPerWorldUnit);
}

// Takes its radius in world units and converts it here, unlike the picture widths, which callers
// convert themselves.
Node& levelProps::dottedRing(Node& stage, float radius, Color color) {
    Image& ring = picture(stage, "levels/ring", {0, 0}, 2 * radius * canvasUnitsPerWorldUnit);
    ring.color = color;
    autoplay(ring.node(), clips::spin({}, 60));
    return ring.node();
}

void levelProps::sun(Node& parent, const LevelDesign::Sun& design) {
    // A light far below that pushes stands for the open sky, toward which everything grows.
    Node& sky = pointLight(parent, {0, -40}, -1, 100, 100);
    sky.add<RegisterAsGrowLight>();
    sky.add<RegisterAsTileLight>();
    // Two lights share the sun's place. This one carries the design's pull and reaches out to
    // pullRadius; the next has one radius for both limits, the same that the dotted ring is drawn
    // with, so the ring marks its edge.
    pointLight(parent, design.position, design.pull, design.radius, design.pullRadius).add<RegisterAsTileLight>();
    pointLight(parent, design.position, 1, design.radius, design.radius).add<RegisterAsAbsorbLight>();

    Node& look = stage(parent, design.position);
    const float diameter = 2 * design.radius * canvasUnitsPerWorldUnit;
    picture(look, "levels/pool", {0, 0}, diameter * 1.04f).color = sunlight.withAlpha(0.8f);
    lightRays(look, {0, 0}, diameter * 1.15f, palette::white.withAlpha(0.4f));
    dottedRing(look, design.radius, palette::cream);
    characters::sun(look, {0, 0}, 130);
}

void levelProps::wind(Node& parent, float strength) {
    auto& wind = parent.addChild("wind").add<TreeDirectionalWind>();
    wind.windWeight = strength;
    // With both radii at the largest float, no place in a level lies outside the wind.
    wind.minimumRadius = wind.maximumRadius = std::numeric_limits<float>::max();
    wind.node().add<RegisterAsWind>();
    // The sign only gives the direction, so -60 is drawn and 49 is not, though the weaker wind is
    // still registered.
    if (std::abs(strength) >= visibleWind) addGusts(parent, strength);
}

void levelProps::cloud(Node& parent, const LevelDesign::Circle& design) {
    const float width = 2 * design.radius * canvasUnitsPerWorldUnit;
    Node& drifting = stage(parent, design.position).addChild("cloud");
    // The shade hangs by its top edge and is as long as the cloud is high, so it falls to about y
    // = 0. For a cloud of radius 1 at y = 6 it starts 0.24 below the centre, at 5.76, and ends at
    // -0.24. This needs a cloud above y = 0.
    Image& shade = picture(drifting, "levels/shade", {-width * 0.06f, -width * 0.12f}).fitted(Image::Fit::Stretch);
    shade.node().setPivot(anchor::top).setSize({width * 0.95f, design.position.y * canvasUnitsPerWorldUnit});
    picture(drifting, "levels/storm", {0, 0}, width);
    // The bob runs on the child, which leaves the stage to hold the cloud's place. Larger clouds
    // bob more slowly: a radius of 1 takes 4 seconds.
    autoplay(drifting, clips::bob({}, 8, 3 + design.radius));
}

GameStarController& levelProps::skyStars(Node& parent, int count) {
    constexpr float spacing = 124;
    const Rect view = Camera::main()->visibleWorld();
    const float pixel = view.size().y / engine().screenSize().y;
    Node& row = parent.addChild("sky stars", {0, view.max.y - starsInset * pixel}).setScale(pixel);
    row.sortingOrder = treeOrder::gifts;
    // Centres the row on x = 0: three stars stand at -124, 0 and 124, four at -186, -62, 62 and
    // 186. The halving is done in floats, or an even count would sit off centre.
    for (int i = 0; i < count; ++i)
        addSkyStar(row, {spacing * (static_cast<float>(i) - static_cast<float>(count - 1) / 2), 0}, i);
    return row.add<GameStarController>();
}

} // namespace spellbough
