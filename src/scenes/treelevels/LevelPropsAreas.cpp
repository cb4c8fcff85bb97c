/*
 * Builds the areas that act on a tree which grows into them: nutrient, poison, saw and ice. Each
 * has a root at the design's position, a stage below it for the look, trigger colliders and a
 * controller that does the work. The look is measured in canvas units through widthOf or the same
 * conversion, the colliders in world units straight from the design, so a change of radius in the
 * level file reaches both.
 */
#include "scenes/treelevels/LevelProps.h"

#include "engine/physics/Collider.h"
#include "scenes/widgets/Widgets.h"
#include "tree/effects/IceController.h"
#include "tree/effects/NutritiveController.h"
#include "tree/effects/ToxicController.h"
#include "tree/slicing/CutterController.h"

namespace spellbough {

using namespace widgets;

namespace {

// This colour and the poison's go to the look as well as to the controller, so that the area and
// its effect match.
constexpr Color nutrientColor = Color::hex(0xf0709c);
constexpr Color poisonColor = Color::hex(0x9fd83c);
constexpr Color frostColor = Color::hex(0xc8ecff);

// Shape is named by the caller and Form deduced: a radius for a circle, a list of corners for a
// polygon.
template <class Shape, class Form>
Shape& addArea(Node& node, Form form) {
    auto& area = node.add<Shape>(std::move(form));
    // Falling leaves and pieces pass through.
    area.isTrigger = true;
    // Handed back for ice, whose controller has to know its two areas apart.
    return area;
}

// The diameter in canvas units. It knows only the circle's radius, so the reach of ice has to be
// converted separately.
float widthOf(const LevelDesign::Circle& circle) {
    return 2 * circle.radius * canvasUnitsPerWorldUnit;
}

// The corners lie on the circle and the sides cut inside it: at a radius of 0.5 the middle of a
// side is about 0.46 from the centre.
std::vector<Vec2> octagon(float radius) {
    std::vector<Vec2> corners;
    corners.reserve(8);
    for (int i = 0; i < 8; ++i) corners.push_back(rotated({radius, 0}, 45.f * static_cast<float>(i)));
    return corners;
}

} // namespace

void levelProps::nutrient(Node& parent, const LevelDesign::Nutrient& design) {
    Node& root = parent.addChild("nutrient", design.position);
    // Stands between the root and the look so that the controller can scale the look by itself.
    Node& shrinking = root.addChild("store");
    Node& look = stage(shrinking);
    glow(look, {0, 0}, widthOf(design) * 2, nutrientColor.withAlpha(0.7f));
    dottedRing(look, design.radius, palette::white);
    autoplay(picture(look, "levels/nutrient", {0, 0}, widthOf(design) * 0.72f).node(), clips::bob({}, 8));
    twinkles(look, {0, 0}, Vec2(widthOf(design)));

    // Sits on the root, outside the node that is scaled, so its radius does not shrink along with
    // the picture.
    addArea<CircleCollider>(root, design.radius);
    auto& food = root.add<NutritiveController>();
    // The mass is the one value here that a level sets; the others are the same for all nutrients.
    food.nutritiveWeight = design.mass;
    food.infusionSpeed = 8;
    food.nutritivingScale = 0.4f;
    food.color = nutrientColor;
    food.scaleTransform = shrinking;
}

void levelProps::toxic(Node& parent, const LevelDesign::Circle& design) {
    Node& root = parent.addChild("toxic", design.position);
    Node& look = stage(root);
    glow(look, {0, 0}, widthOf(design) * 1.9f, poisonColor.withAlpha(0.55f));
    // Bubbles are born within 0.8 of the area's width, so they rise from inside the picture rather
    // than from its rim.
    look.addChild("bubbles").add<ParticleEmitter>(ParticleStyle{.colors = {poisonColor, Color::hex(0xd8f58a)},
                                                                .rate = 5,
                                                                .area = Vec2(widthOf(design) * 0.8f),
                                                                .spread = 25,
                                                                .speedRange = {40, 80},
                                                                .lifetimeRange = {1.4f, 2.2f},
                                                                .sizeRange = {10, 26},
                                                                .fadeIn = 0.2f,
                                                                .followsNode = true});
    autoplay(picture(look, "levels/toxic", {0, 0}, widthOf(design) * 1.06f).node(), clips::pulse({}, 1.05f, 2.2f));

    // Takes the bare radius, though the picture above is 6% wider than the area.
    addArea<CircleCollider>(root, design.radius);
    auto& poison = root.add<ToxicController>();
    poison.spreadSpeed = 0.7f;
    poison.color = poisonColor;
}

void levelProps::cutter(Node& parent, const LevelDesign::Circle& design) {
    Node& root = parent.addChild("cutter", design.position);
    Node& look = stage(root);
    glow(look, {0, 0}, widthOf(design) * 1.8f, palette::coral.withAlpha(0.6f));
    autoplay(picture(look, "levels/saw", {0, 0}, widthOf(design) * 1.04f).node(), clips::spin({}, 1.3f));

    // The only area here that is a polygon. Its corners are relative to the root, so they need no
    // position of their own.
    addArea<PolygonCollider>(root, octagon(design.radius));
    root.add<CutterController>().period = 0.2f;
}

void levelProps::ice(Node& parent, const LevelDesign::Ice& design) {
    Node& root = parent.addChild("ice", design.position);
    Node& look = stage(root);
    picture(look, "levels/pool", {0, 0}, 2 * design.reach * canvasUnitsPerWorldUnit).color =
        palette::white.withAlpha(0.4f);
    dottedRing(look, design.reach, Color::hex(0x2f6fb8));
    autoplay(picture(look, "levels/ice", {0, 0}, widthOf(design) * 1.15f).node(), clips::spin({}, 36));
    twinkles(look, {0, 0}, Vec2(widthOf(design) * 1.3f));

    auto& frost = root.add<IceController>();
    // Contact and reach are separate children, each with one collider. readIce keeps the reach
    // from being smaller than the radius, so the outer area encloses the inner one.
    frost.contactCollider = addArea<CircleCollider>(root.addChild("contact"), design.radius);
    frost.affectCollider = addArea<CircleCollider>(root.addChild("reach"), design.reach);
    frost.freezeBoughColor = frostColor;
}

} // namespace spellbough
