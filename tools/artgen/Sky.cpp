/*
 * Paints the sky and what hangs or falls in the air. sky() lays the gradient first and then the
 * features the picture has, each over those before it, so clouds can pass in front of the sun.
 * weather() is a separate step that paints over whatever is there when it runs. Places, sizes and
 * shapes come from the painter's random generator, so an extra draw shifts the ones after it.
 */
#include "Painter.h"

#include <cmath>

namespace artgen {

void Painter::sky() {
    const auto [overhead, halfway, low] = picture.sky;
    // The fill goes 320 below the horizon so that sky, not a gap, shows wherever the land dips
    // under that line.
    const double bottom = horizon + 320;
    drawing.fill(Path().rectangle({}, width, bottom),
                 drawing.vertical({{0, overhead}, {horizon * 0.58, halfway}, {horizon - 20, low}}));
    if (picture.has(Feature::Stars)) stars();
    if (picture.has(Feature::Aurora)) aurora();
    if (picture.has(Feature::Rainbow)) rainbow();
    sunOrMoon();
    if (picture.has(Feature::Wisps)) wisps();
    if (picture.has(Feature::Clouds)) clouds();
    if (picture.has(Feature::Birds)) birds();
    if (picture.has(Feature::Balloons)) balloons();
}

void Painter::stars() {
    Path faint, bright;
    for (int i = 0; i < 170; ++i) {
        // The lower limit is itself drawn for each star, from 0.3 to 0.85 of the horizon, so the
        // stars thin out on the way down.
        const Point at = scatter(0, random(0.3, 0.85) * horizon);
        (i % 3 ? faint : bright).circle(at, random(1.3, 2.8));
    }
    for (int i = 0; i < 7; ++i) {
        const Point at = scatter(40, horizon * 0.6);
        const double arm = random(8, 14);
        bright.move(at + Point{0, -arm});
        // With the centre as control point, each side bends inwards and leaves four thin points.
        // The last tip is the starting one, which closes the outline.
        for (Point tip : {Point{arm, 0}, {0, arm}, {-arm, 0}, {0, -arm}}) bright.curve(at, at + tip);
    }
    drawing.shine([&] {
        drawing.fill(faint, white, 0.35);
        drawing.fill(bright, white, 0.8);
    });
}

void Painter::sunOrMoon() {
    const Point at = picture.light;
    const bool sun = picture.has(Feature::Sun), moon = picture.has(Feature::Moon);
    const Colour face = mix(picture.sky[2], {1, 0.98, 0.9}, 0.8);
    // This wide glow is painted even without a sun or moon; the disc below needs one of them. If
    // both are set, the sun's sizes win, but the moon's spots are still drawn.
    drawing.glow(at, sun ? 560 : 380, sun ? 440 : 380, picture.isPage ? picture.sky[2] : face, sun ? 0.85 : 0.45);
    drawing.shine([&] {
        if (sun || moon) {
            const double radius = sun ? 70 : 54;
            drawing.glow(at, radius * 2.6, radius * 2.6, lit(face, 0.5), sun ? 0.9 : 0.5);
            drawing.fill(Path().circle(at, radius), face);
        }
        if (moon)
            drawing.fill(
                Path().circle(at + Point{-17, -14}, 13).circle(at + Point{19, 6}, 9).circle(at + Point{-4, 27}, 7),
                picture.sky[1], 0.16);
        // Both arcs bulge to the left, one 52 units deep and the other about 32, which leaves a
        // sickle some 20 thick. Scaling x by away mirrors it, and the tilt changes sign along with
        // it.
        if (picture.has(Feature::Crescent))
            drawing.place({at, away, 1, -25 * away},
                          [&] { drawing.fill("M8-52A52 52 0 1 0 8 52A58 58 0 0 1 8-52z", face); });
    });
}

Path Painter::cloudShape(Random& random) {
    // Puffs on a flat base, highest near the middle.
    Path shape;
    shape.move({-170, 0});
    const double tall = random(70, 100);
    // Values in braces are evaluated left to right, so the draws keep their order, and a seed its
    // cloud, with any compiler.
    const std::array<Point, 4> dips{Point{random(-150, -130), -random(40, 50)},
                                    {random(-75, -45), -tall},
                                    {random(45, 70), -tall * random(0.75, 1)},
                                    {random(125, 145), -random(38, 48)}};
    Point from{-170, 0};
    const auto puff = [&](Point to) {
        // The step from one dip to the next, turned by a right angle and scaled by 0.52, pushes
        // both control points outwards. Going from (-170, 0) to (-140, -45) gives (-23.4, -15.6),
        // up and to the left. This holds only while the dips run from left to right.
        const Point out = Point{to.y - from.y, from.x - to.x} * 0.52, along = (to + from * -1) * 0.06;
        shape.curve(from + out + along, to + out + along * -1, to);
        from = to;
    };
    for (Point dip : dips) puff(dip);
    puff({168, 0});
    return shape;
}

void Painter::clouds() {
    const Colour colour = picture.isPage ? mix(lit(white, 0.5), picture.sky[1], 0.6) : lit(white, 0.25);
    constexpr int count = 5;
    for (int i = 0; i < count; ++i) {
        // Clouds alternate between the sides and shrink from 1.25 to 0.61 while they sink towards
        // the horizon, which makes the later ones look farther off.
        const double side = i % 2 ? away : -away, size = 1.25 - 0.16 * i;
        const Point at{middle + side * random(200, 560),
                       horizon * (picture.isPage ? 0.26 + 0.115 * i : 0.42 + 0.09 * i)};
        drawing.place({at, size}, [&] {
            drawing.fill(cloudShape(random), drawing.vertical({{-130, colour}, {0, colour, 0.35}}),
                         picture.isPage ? 0.9 : 0.36);
        });
    }
}

void Painter::wisps() {
    for (int i = 0; i < 7; ++i) {
        const Point at{middle + (i % 2 ? 1 : -1) * random(120, 560), horizon * (0.3 + 0.085 * i)};
        const double length = random(200, 380);
        Path wisp;
        wisp.streak(at, length, random(16, 28)).streak(at + Point{random(-160, 160), 20}, length * 0.7, 14);
        // High wisps catch the light; low ones stand dark against it.
        drawing.fill(wisp, i < 4 ? lit(picture.sky[1], 0.35) : mix(picture.sky[1], picture.sky[0], 0.35),
                     i < 4 ? 0.5 : 0.28);
    }
}

void Painter::rainbow() {
    const Point centre{shadeSide(60), horizon + 80};
    double radius = 620;
    for (Colour colour : {Colour{1, 0.4, 0.45}, {1, 0.65, 0.3}, {0.5, 0.85, 0.4}, {0.3, 0.7, 1}, {0.65, 0.45, 1}}) {
        const auto arc = [&](double r) {
            // The clamp keeps the root real if x lands just outside the radius through rounding.
            return [=](double x) { return centre.y - std::sqrt(std::max(0.0, r * r - std::pow(x - centre.x, 2))); };
        };
        const double inner = radius - 20;
        Path band;
        band.move({centre.x - radius, centre.y}).follow(arc(radius), centre.x - radius, centre.x + radius);
        drawing.fill(band.follow(arc(inner), centre.x + inner, centre.x - inner), colour, 0.5);
        // Each band starts where the last one ended, so the five fill the radii from 620 down to
        // 520 without gaps.
        radius = inner;
    }
}

void Painter::aurora() {
    for (int curtain = 0; curtain < 2; ++curtain) {
        const Colour hem = curtain ? picture.accent : mix(picture.accent, {0.4, 0.5, 1}, 0.5);
        const auto ray = drawing.vertical(
            {{-100, {0.7, 0.3, 0.9}, 0}, {-55, mix(hem, {0.5, 0.4, 1}, 0.5), 0.4}, {-12, hem, 1}, {0, hem, 0}});
        // rolling() serves here as any smooth function of x. The rays are 100 units tall before
        // scaling, so a reach of 2.5 to 4.7 makes them about 250 to 470, give or take a tenth.
        const Contour wave = rolling(horizon * (0.42 + 0.27 * curtain), 85, 900), reach = rolling(3.6, 1.1, 420);
        const Contour strength = rolling(0.55, 0.25, 600);
        const double tilt = (curtain ? 0.16 : -0.1) * away;
        // Rays are 16 wide but only 8 apart, so neighbours overlap and blend into one curtain.
        for (double x = 0; x < width + 12; x += 8)
            drawing.place({{x, wave(x) + tilt * (x - middle)}, 1, reach(x) * random(0.9, 1.1)},
                          [&] { drawing.fill("M-8-100H8V0H-8z", ray, strength(x)); });
    }
}

void Painter::birds() {
    const Point flock{middle - away * 130, horizon - 330};
    for (int i = 0; i < 6; ++i) {
        // The shift of 20 either way is less than half the spacing of 62, so two birds stay at
        // least 22 apart.
        const Point at = flock + Point{(i - 3) * 62 + random(-20, 20), random(-70, 70)};
        drawing.place({.at = at, .scaleX = random(0.6, 1.1), .degrees = random(-20, 20)},
                      [&] { drawing.fill("M-26-6Q-10-16 0-1Q10-16 26-6Q10-8 0 6Q-10-8-26-6z", land(0.7), 0.75); });
    }
}

void Painter::balloons() {
    for (const Drawing::Placement& where : {Drawing::Placement{{shadeSide(330), horizon - 330}, 1.0},
                                            {{shadeSide(90), horizon - 210}, 0.45},
                                            {{shadeSide(-340), horizon - 480}, 0.6}})
        drawing.place(where, [&] {
            drawing.fill("M-13-32L-9-12H9L13-32H10L7-14H-7L-10-32zM-11-14H11L8 2H-8z", land(0.8));
            drawing.fill("M-14-30C-30-56-62-76-62-112C-62-190 62-190 62-112C62-76 30-56 14-30z", picture.accent);
            drawing.fill("M-8-30C-52-110-40-168 0-170C40-168 52-110 8-30z", mix(picture.accent, land(0.8), 0.45));
            whitewash("M-3-30C-18-110-16-166 0-170C16-166 18-110 3-30z");
        });
}

void Painter::shafts() {
    const Point source{middle - away * 760, -200};
    const double reach = horizon + 420;
    const auto beam =
        drawing.vertical({{0, picture.sky[2], 0}, {reach * 0.5, picture.sky[2]}, {reach, picture.sky[2], 0}});
    Path beams;
    // A beam is at most 150 wide at its foot and the next starts at least 200 on, so 50 units or
    // more stay dark between them.
    for (double x = -420; x < 800; x += random(200, 300))
        beams.polygon({source, {shadeSide(x), reach}, {shadeSide(x + random(60, 150)), reach}});
    drawing.fill(beams, beam, 0.3);
}

void Painter::weather() {
    if (picture.has(Feature::Shafts)) shafts();
    if (picture.has(Feature::Leaves))
        for (int i = 0; i < 26; ++i)
            drawing.place({.at = scatter(300, 1700), .scaleX = random(0.6, 1.2), .degrees = random(0, 360)},
                          [&] { drawing.fill("M-15 0Q0-14 15 0Q0 14-15 0z", picture.accent, 0.8); });
    drawing.shine([&] {
        if (picture.has(Feature::Snow)) {
            Path flakes;
            for (int i = 0; i < 130; ++i) flakes.circle(scatter(0, height), random(2, 5.5));
            drawing.fill(flakes, white, 0.45);
        }
        if (picture.has(Feature::Fireflies))
            for (int i = 0; i < 34; ++i) {
                const Point at = scatter(horizon - 40, height - 120);
                const double size = random(2, 4.5);
                drawing.glow(at, size * 7, size * 7, picture.accent, 0.5);
                drawing.fill(Path().circle(at, size), mix(picture.accent, white, 0.5));
            }
    });
}

} // namespace artgen
