/*
 * Holds the painter's set-up, its entry points and the colour rules that the other drawing methods
 * share. The constructor dims a page's colours and derives the light's side and the haze;
 * `background` then paints sky, scenery and weather in that order, each over the last. `ground`
 * uses a painter with a canvas of its own, while `cloud` needs none. Random shapes are seeded by
 * name, so the order in which random numbers are drawn is part of the result.
 */
#include "Painter.h"

#include <cmath>

namespace artgen {
namespace {

/// The lightest that a page may be for cream to keep a contrast of 3:1 against it.
constexpr double pageCeiling = 0.28;

/// Only a page's horizon may reach the ceiling, or sky, clouds and land would all flatten into one tone.
Picture graded(Picture picture) {
    if (!picture.isPage) return picture;
    picture.sky[1] = picture.sky[1].dimmedTo(pageCeiling * 0.72);
    picture.far = picture.far.dimmedTo(pageCeiling * 0.62);
    return picture;
}

} // namespace

// The members build on each other in the order the class declares them: `landmarkX` needs `away`,
// and `haze` needs the graded picture. Light exactly at the middle counts as coming from the
// right.
Painter::Painter(const Picture& subject, double drawingWidth, double drawingHeight)
    : picture(graded(subject)), drawing(drawingWidth, drawingHeight), random(picture.name), horizon(picture.horizon),
      away(picture.light.x < middle ? 1 : -1), landmarkX(shadeSide(310)),
      haze(mix(picture.sky[2], picture.sky[1], 0.4)) {
    if (!picture.isPage) return;
    drawing.setCeiling(pageCeiling);
    haze = haze.dimmedTo(pageCeiling * 0.85);
}

Drawing Painter::background(const Picture& picture) {
    Painter painter(picture, width, height);
    painter.sky();
    painter.scenery();
    painter.weather();
    return painter.drawing;
}

Drawing Painter::ground(const Picture& picture) {
    constexpr double span = 2400, bottom = 800, crest = 40;
    Painter painter(picture, span, bottom);
    Drawing& drawing = painter.drawing;
    // The top is at y 40 in the middle, x 1200, and the edge sinks to about 231 at either end.
    const Contour mound = [](double x) { return crest + 230 * (1 - std::exp(-std::pow((x - span / 2) / 900, 2))); };
    const auto below = [&](const Contour& edge) {
        return Path().move({0, bottom}).follow(edge, 0, span).line({span, bottom});
    };
    const Colour soil = picture.ground.value(), rim = painter.lit(soil, picture.scenery == Scenery::Polar ? 0.9 : 0.06);
    // Grass goes down before the mound, which then covers the feet of the blades.
    if (picture.scenery != Scenery::Polar && picture.scenery != Scenery::Dunes) painter.grass(mound, span, 26, rim);
    drawing.fill(below(mound), rim);
    // The soil starts 20 below the rim's edge at the top but only about 10 below it at the ends,
    // so the lit rim thins out down the slopes.
    drawing.fill(below([&](double x) { return crest + 20 + (mound(x) - crest) * 0.95; }),
                 drawing.vertical({{crest, soil}, {bottom, mix(soil, {0.03, 0.08, 0.2}, 0.45)}}));
    Path pebbles;
    for (int i = 0; i < 46; ++i) {
        const double x = painter.random(0, span), size = painter.random(7, 18);
        pebbles.ellipse({x, mound(x) + painter.random(60, 420)}, size, size * 0.4);
    }
    drawing.fill(pebbles, rim, 0.4);
    return drawing;
}

Drawing Painter::cloud(int variant) {
    // Seeded by the variant alone, so a cloud does not depend on any picture.
    Random random("cloud " + std::to_string(variant));
    Drawing drawing(480, 200);
    drawing.place({{240, 185}, 1.15}, [&] {
        drawing.fill(cloudShape(random), drawing.vertical({{-110, white}, {0, white, 0.7}}));
    });
    return drawing;
}

Colour Painter::land(double depth) const {
    // The table's far colour is that of the middle distance; beyond it the land sinks into the haze.
    constexpr double clearAir = 0.35;
    // At depth 0 the haze has a share of 0.62, at 0.175 it has 0.31, and at 0.35 none. Both
    // formulas give plain `far` at 0.35, so there is no jump in colour between them.
    if (depth < clearAir) return mix(picture.far, haze, 0.62 * (1 - depth / clearAir));
    return mix(picture.far, picture.near, (depth - clearAir) / (1 - clearAir));
}

Colour Painter::lit(Colour colour, double share) const {
    return mix(colour, picture.sky[2], share);
}

Point Painter::scatter(double top, double bottom) {
    // The braces guarantee that x is drawn from `random` before y.
    return {random(0, width), random(top, bottom)};
}

} // namespace artgen
