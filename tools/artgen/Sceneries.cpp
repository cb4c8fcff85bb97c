/*
 * Paints the land of a picture. scenery() picks one method, which lays contours from the horizon
 * downwards while the depth argument mostly grows towards 1. Far land comes first and nearer land
 * covers its lower edge, so the order of calls is the order of depth. Heights count downwards:
 * horizon + 270 lies below horizon + 150. The methods share one random generator, so a call that
 * is added or moved changes the shapes drawn after it.
 */
#include "Painter.h"

#include <cmath>

namespace artgen {

void Painter::scenery() {
    switch (picture.scenery) {
    case Scenery::Meadow: return meadow();
    case Scenery::Forest: return forest();
    case Scenery::River: return river();
    case Scenery::Dunes: return dunes();
    case Scenery::Coast: return coast();
    case Scenery::Peaks: return peaks();
    case Scenery::Polar: return polar();
    case Scenery::Hills: return hills();
    case Scenery::Marsh: return marsh();
    }
}

// Fills the nearest strip of land and returns its upper edge for planting. A picture with ground
// gets no strip and nullopt, so callers must test the result before using it. The squared term
// lifts the edge towards the sides: by nothing at middle, 22.5 units halfway out and 90 a full
// middle away. The edge keeps its own copy of wave because it outlives this call.
std::optional<Contour> Painter::foreground() {
    if (picture.ground) return std::nullopt;
    const Contour wave = rolling(horizon + 560, 22, 1100);
    const Contour edge = [wave](double x) { return wave(x) - 90 * std::pow((x - middle) / middle, 2); };
    drawing.fill(Path().move({0, height}).follow(edge, 0, width).line({width, height}), picture.near);
    return edge;
}

void Painter::meadow() {
    ridge(rolling(horizon - 50, 55, 1150), 0);
    const Contour distant = rolling(horizon + 30, 40, 900);
    ridge(distant, 0.17);
    grove(distant, Plant::Broadleaf, 44, 0.25, 0.45);

    // The 20 counts from the horizon, not from the land: the knoll peaks 20 above it, while the
    // contour alone would lie 115 to 185 below.
    const Contour knoll = withKnoll(rolling(horizon + 150, 35, 1300), 20);
    ridge(knoll, 0.35, 480);
    fields(knoll, 0.35);
    grove(knoll, Plant::Poplar, 115, 0.52, 0.35);
    landmark(knoll, 0.4);

    const Contour pasture = rolling(horizon + 270, 60, 1500);
    ridge(pasture, 0.56);
    fields(pasture, 0.56);
    grove(pasture, Plant::Broadleaf, 135, 0.7, 0.35);
    const Contour verge = rolling(horizon + 430, 45, 1300);
    ridge(verge, 0.78, height);
    grass(verge, width, 30, land(0.78));
    if (const auto edge = foreground()) {
        grass(*edge, width, 62, picture.near);
        flowers(*edge, 54);
    }
}

void Painter::forest() {
    ridge(rolling(horizon - 150, 70, 1300), 0);
    for (int row = 0; row < 5; ++row) {
        const double depth = 0.1 + 0.16 * row;
        const bool clearing = row == 2;
        // The gaps widen towards the viewer: the floors lie around -50, 37, 148, 283 and 442 from
        // the horizon.
        Contour floor = rolling(horizon - 50 + 75 * row + 12 * row * row, 45, 1200);
        if (clearing) floor = withKnoll(floor, -30);
        grove(floor, Plant::Pine, 80 + 42 * row, depth, clearing ? 0.75 : row < 2 ? 1 : 0.7);
        // Painted after its own pines, the ridge hides whatever of them falls below the floor.
        ridge(floor, depth, row == 4 ? height : 400);
        if (clearing) landmark(floor, depth + 0.1);
        if (row % 2) mist(floor(middle) + 50, 0.5);
    }
    if (!picture.ground) framingPines();
    if (const auto edge = foreground()) grass(*edge, width, 70, picture.near);
}

void Painter::river() {
    const double top = horizon - 30;
    range(top + 10, 250, 0.04, 0);
    // A swing of 12 around top - 14 keeps this shore 2 to 26 units above the waterline, so water()
    // covers only its lower part.
    const Contour farShore = rolling(top - 14, 12, 700);
    grove(farShore, Plant::Broadleaf, 36, 0.2, 0.7);
    ridge(farShore, 0.2, 60);
    water(top);

    // Banks that reach in from either side in turn make the river wind.
    grove(bank(-away, shadeSide(-130), top + 34, 50, 0.3), Plant::Poplar, 80, 0.36, 0.5);
    if (picture.has(Feature::Bridge)) bridge(top + 52, 0.62);
    const Contour home = bank(away, shadeSide(40), top + 90, 100, 0.42);
    grove(home, Plant::Broadleaf, 105, 0.54, 0.7);
    landmark(home, 0.45);
    boats({shadeSide(-60), top + 40}, {shadeSide(330), top + 250});
    grove(bank(-away, shadeSide(-120), top + 290, 90, 0.6), Plant::Poplar, 190, 0.7, 0.5);
    grove(bank(away, shadeSide(130), top + 440, 100, 0.76), Plant::Broadleaf, 190, 0.84, 0.55);
    if (const auto edge = foreground()) reeds(*edge);
}

void Painter::dunes() {
    if (picture.has(Feature::Mesas))
        for (auto [distance, halfWidth, rise] :
             {std::array{520.0, 130.0, 270.0}, {270.0, 30.0, 230.0}, {60.0, 80.0, 160.0}, {-500.0, 110.0, 210.0}})
            cliff({shadeSide(distance), horizon + 30}, halfWidth, rise, 0.3);
    // Point serves as a plain pair here: how far to the side, and the scale. The outline is 100
    // units tall, so the pyramids rise 170 and 290.
    if (picture.has(Feature::Pyramids))
        for (auto [distance, size] : {Point{30, 1.7}, {290, 2.9}})
            drawing.place({{shadeSide(distance), horizon + 20}, away * size, size}, [&] {
                drawing.fill("M-110 0L0-100L110 0z", land(0.25));
                drawing.fill("M26 0L0-100L110 0z", land(0.55));
            });
    // This contour stays within 18 units of the horizon, so it covers the feet of the mesas, 30
    // below it, and of the pyramids, 20 below.
    ridge(rolling(horizon, 18, 800), 0.08);
    dune({shadeSide(-random(60, 200)), horizon - 10}, 0.22);
    const Contour rise = withKnoll(rolling(horizon + 130, 20, 1400), -10);
    ridge(rise, 0.4);
    landmark(rise, 0.5);
    dune({shadeSide(-random(330, 430)), horizon + 110}, 0.5);
    dune({shadeSide(random(280, 400)), horizon + 240}, 0.68);
    const Contour flat = rolling(horizon + 470, 40, 1500);
    ridge(flat, 0.84, height);
    grove(flat, Plant::Cactus, 190, 0.95, 0.6);
    foreground();
}

void Painter::coast() {
    const double top = horizon - 40;
    bank(-away, shadeSide(-420), top, 70, 0.1);
    water(top);
    cliff({shadeSide(20), top + 34}, 20, 70, 0.36);
    cliff({shadeSide(100), top + 56}, 26, 115, 0.46);
    const double headland = top - 40;
    // The rise is worked back from the wanted top: 150 + 40 = 190 units, which puts the flat of
    // the cliff at headland, where the landmark stands.
    cliff({shadeSide(560), top + 150}, 330, top + 150 - headland, 0.58);
    landmark([=](double) { return headland; }, 0.5);
    cliff({shadeSide(640), top + 300}, 200, 190, 0.76);
    boats({shadeSide(-90), top + 26}, {shadeSide(-400), top + 105});

    const Contour wave = rolling(horizon + 440, 30, 1200);
    const Contour shore = [&](double x) { return wave(x) - away * (x - middle) * 0.14; };
    // surf() paints to 10 units below the shore line, and the ridge after it covers that overlap.
    surf(shore);
    ridge(shore, 0.8, height);
    if (const auto edge = foreground()) {
        grass(*edge, width, 66, picture.near);
        const double x = shadeSide(-540);
        palm({x, (*edge)(x)}, 300, away * 0.2, picture.near);
    }
}

void Painter::peaks() {
    range(horizon + 60, 400, 0.16, 0.3);
    ridge(rolling(horizon + 10, 20, 500), 0.2, 460);
    mountain({shadeSide(random(60, 220)), horizon - random(430, 520)}, horizon + 160, 0.42, 0.4);
    const Contour foothills = rolling(horizon + 120, 22, 600);
    grove(foothills, Plant::Pine, 46, 0.36, 1);
    ridge(foothills, 0.36);
    mist(horizon + 150, 0.7);
    range(horizon + 300, 330, 0.55, 0);
    const Contour pass = withKnoll(rolling(horizon + 270, 40, 1200), -90);
    ridge(pass, 0.68, 480);
    grove(pass, Plant::Pine, 100, 0.68, 0.6);
    landmark(pass, 0.66);
    const Contour slope = rolling(horizon + 430, 55, 1400);
    ridge(slope, 0.85, height);
    grove(slope, Plant::Pine, 170, 0.85, 0.6);
    if (const auto edge = foreground()) grove(*edge, Plant::Pine, 260, 1, 0.35);
}

void Painter::polar() {
    const double top = horizon - 10;
    range(top + 6, 220, 0.3, 0.55);
    water(top);
    iceberg({shadeSide(-60), top + 34}, 60);
    landmark(bank(away, shadeSide(70), top + 90, 80, 0.3), 0.4);
    iceberg({shadeSide(-400), top + 150}, 165);
    iceberg({shadeSide(450), top + 330}, 110);
    Path floes;
    for (int i = 0; i < 16; ++i) {
        const Point at = scatter(top + 200, top + 470);
        // Floes grow with their distance from the waterline: 20 to 44 units at top + 200, about 47
        // to 103 at top + 470.
        const double size = random(0.1, 0.22) * (at.y - top);
        floes.polygon({at + Point{-size, 0}, at + Point{-0.5, -0.17} * size, at + Point{0.6, -0.14} * size,
                       at + Point{size, 0.04 * size}, at + Point{0.1, 0.18} * size});
    }
    drawing.fill(floes, land(0.3), 0.8);
    const Contour drift = rolling(horizon + 460, 45, 1300);
    ridge(drift, 0.66, height);
    grove(drift, Plant::Pine, 190, 1, 0.3);
    foreground();
}

void Painter::hills() {
    ridge(rolling(horizon - 10, 70, 1350), 0.05);
    for (int row = 0; row < 3; ++row) {
        const double depth = 0.28 + 0.26 * row;
        const Contour hill = rolling(horizon + 130 + 145 * row, 62, 1250);
        grove(hill, Plant::Pine, 72 + 30 * row, depth, 0.42);
        // The next hill lies 145 lower and both swing by 62, so its edge is at most 145 + 62 + 62
        // = 269 below this one's top. A reach of 420 therefore leaves no gap between them; the
        // last row has nothing in front and runs to the bottom.
        ridge(hill, depth, row == 2 ? height : 420);
    }
    if (const auto edge = foreground()) grove(*edge, Plant::Pine, 210, 1, 0.35);
}

void Painter::marsh() {
    const Contour farShore = rolling(horizon - 30, 24, 900);
    grove(farShore, Plant::Snag, 120, 0.12, 0.7);
    ridge(farShore, 0.12, 120);
    water(horizon);
    mist(horizon, 0.8);
    grove(bank(away, shadeSide(120), horizon + 90, 50, 0.4), Plant::Snag, 170, 0.44, 1);
    grove(bank(-away, shadeSide(-160), horizon + 200, 60, 0.6), Plant::Snag, 260, 0.64, 1);
    mist(horizon + 230, 0.5);
    reeds(rolling(height, 10, 900));
}

} // namespace artgen
