/*
 * Supplies the pieces of land and water that the sceneries are built from. A Contour gives the
 * height of an edge for any x; some methods make or bend contours, and others fill the space
 * beneath them. Depth runs from 0 for far land to 1 for near and sets the colour through land().
 * Most shapes are mirrored by away, so that their shaded sides agree across the picture. Each
 * method paints over what is already there, so callers must go from far to near.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

// Adds two sine waves, the second shorter and weaker, so that the hills look uneven. The weights
// sum to 1, which keeps the result within rise of y. Both phases are drawn here and not on each
// call, so a ridge and the trees on it see the same line.
Contour Painter::rolling(double y, double rise, double wavelength) {
    constexpr double turn = 2 * std::numbers::pi;
    const double first = random(0, turn), second = random(0, turn);
    return [=](double x) {
        const double angle = turn * x / wavelength;
        return y + rise * (0.75 * std::sin(angle + first) + 0.25 * std::sin(2.3 * angle + second));
    };
}

// Pulls the contour towards a height of rise above the horizon, whatever the contour was. The pull
// is full at landmarkX, 37% at 340 units from it and about 2% at 680.
Contour Painter::withKnoll(const Contour& contour, double rise) const {
    return [contour, x0 = landmarkX, top = horizon - rise](double x) {
        return std::lerp(contour(x), top, std::exp(-std::pow((x - x0) / 340, 2)));
    };
}

// The lowest y is sought in steps of 40, so it may miss the true peak slightly. That only shifts
// the gradient and the bottom edge, as the outline follows the contour itself. Callers must choose
// a reach that the next layer covers.
void Painter::ridge(const Contour& contour, double depth, double reach) {
    double top = height;
    for (double x = 0; x <= width; x += 40) top = std::min(top, contour(x));
    // Nearer land hides the rest, and every pixel left unpainted makes the picture quicker to load.
    const double bottom = std::min(height, top + reach);
    const Colour colour = land(depth), valley = mix(colour, haze, 0.36 * (1 - depth));
    drawing.fill(Path().move({0, bottom}).follow(contour, 0, width).line({width, bottom}),
                 drawing.vertical({{top + 30, colour}, {top + 330, valley}}));
}

void Painter::fields(const Contour& contour, double depth) {
    Path strips;
    const double sweep = random.chance(0.5) ? 260 : -260;
    for (double x = random(-200, 0); x < width + 200; x += random(230, 340)) {
        const double end = x + random(70, 150), y = contour(x) + 300;
        strips.move({x, contour(x)}).follow(contour, x, end);
        // The right edge moves 60 units further than the left, so a strip widens towards the
        // viewer. Strips start at least 80 apart, which still leaves a gap at the foot.
        strips.curve({end + sweep, contour(end) + 80}, {end + sweep * 1.5 + 60, y}).line({x + sweep * 1.5, y});
        strips.curve({x + sweep, contour(x) + 80}, {x, contour(x)});
    }
    drawing.fill(strips, lit(land(depth), 0.5), 0.17);
}

void Painter::mist(double y, double opacity) {
    drawing.glow({middle + random(-300, 300), y}, 900, 90, lit(haze, 0.4), opacity);
}

void Painter::mountain(Point summit, double base, double depth, double snowShare) {
    constexpr int steps = 8;
    const double rise = base - summit.y;
    // Each line runs from the summit to the base in uneven steps.
    const auto descend = [&](double spread, double wobble) {
        std::vector<Point> line{summit};
        for (int i = 1; i <= steps; ++i) {
            const double share = static_cast<double>(i) / steps, jog = (i % 2 ? -1 : 1) * random(0.2, 1) * wobble;
            // Every second point is pushed the other way, which makes the line jagged; the power
            // of 1.15 makes the slope a little steeper near the summit.
            line.push_back(summit + Point{spread * std::pow(share, 1.15) + jog, share * rise});
        }
        return line;
    };
    const auto between = [](std::vector<Point> one, const std::vector<Point>& other) {
        one.insert(one.end(), other.rbegin(), other.rend());
        return Path().polygon(one);
    };
    // Both flanks are drawn once and reused below, so that rock, snow and shadow share exactly the
    // same edges.
    const auto sunny = descend(-away * rise * random(0.95, 1.25), rise * 0.035);
    const auto shady = descend(away * rise * random(0.95, 1.25), rise * 0.035);
    const Colour rock = land(depth), shadow = mix(picture.near, picture.sky[0], 0.5);
    drawing.fill(between(sunny, shady), drawing.vertical({{summit.y, rock}, {base, mix(rock, haze, 0.55)}}));

    // The share is cut down to whole steps: 0.4 * 8 = 3.2 gives 3, and 0 gives no snow. Each flank
    // has 9 points, so the share must not exceed 1.
    if (const int snowSteps = static_cast<int>(snowShare * steps); snowSteps > 0) {
        std::vector<Point> cap(sunny.begin(), sunny.begin() + snowSteps + 1);
        // Walks from the sunny flank to the shady one at the snow line, with odd points raised and
        // even ones lowered for a ragged hem.
        for (int i = 1; i < 8; ++i)
            cap.push_back(sunny[snowSteps] * (1 - i / 8.0) + shady[snowSteps] * (i / 8.0) +
                          Point{0, rise * (i % 2 ? -random(0.02, 0.08) : random(0.02, 0.11))});
        drawing.fill(between(cap, {shady.begin(), shady.begin() + snowSteps + 1}),
                     mix(lit(white, 0.6), picture.sky[1], picture.isPage ? 0.3 : 0.05));
    }
    // Comes after the snow so that the shadow falls on it too.
    drawing.fill(between(descend(away * rise * 0.15, rise * 0.07), shady),
                 drawing.vertical({{summit.y, shadow, 0.3 + 0.5 * depth}, {base, shadow, 0.05}}));
}

// The rise also sets the distance between summits, so it must be above zero or the loop would not
// advance.
void Painter::range(double base, double rise, double depth, double snowShare) {
    for (double x = random(-60, 120); x < width + 150; x += rise * random(0.8, 1.25)) {
        // The range dips where it would hide a low sun.
        const double dip = 1 - 0.4 * std::exp(-std::pow((x - picture.light.x) / 260, 2));
        // Straight below the light the dip is 0.6, so a rise of 400 gives summits 173 to 240 high
        // there.
        mountain({x, base - rise * dip * random(0.72, 1)}, base, depth, snowShare);
    }
}

void Painter::dune(Point crest, double depth) {
    const double size = 0.7 + depth, fall = 170 * size, bottom = fall + 330;
    const Colour sand = land(depth);
    drawing.place({crest, away, 1}, [&] {
        const Point leeFoot{760 * size, fall};
        // The body and its shade both take their edge from this curve, so the two cannot drift
        // apart.
        const auto lee = [&](Path& path) -> Path& {
            return path.curve({130 * size, fall * 0.25}, {300 * size, fall * 0.9}, leeFoot);
        };
        Path body;
        body.move({-width, bottom}).line({-width, fall * 1.2}).curve({-420 * size, fall * 1.2}, {-260 * size, -10}, {});
        lee(body).line({width, fall * 1.1}).line({width, bottom});
        drawing.fill(
            body, drawing.vertical({{0, lit(sand, 0.16 * (1 - depth))}, {bottom, land(std::min(1.0, depth + 0.15))}}));
        Path shade;
        lee(shade.move({})).line({width, fall * 1.1}).line({width, bottom}).line({220 * size, bottom});
        shade.curve({-330 * size, fall * 1.1}, {190 * size, fall * 0.6}, {});
        drawing.fill(shade, mix(picture.near, picture.sky[0], 0.25), 0.2 + 0.3 * depth);
    });
}

void Painter::cliff(Point foot, double halfWidth, double rise, double depth) {
    const double ledge = random(0.4, 0.65), skirt = rise * 0.3;
    // Here x is mirrored by away, and up is a share of the rise: 0 at the foot, 1 on the flat top.
    const auto at = [&](double x, double up) { return foot + Point{away * x, -up * rise}; };
    const Colour rock = land(depth);
    const double w = halfWidth;
    drawing.fill(Path().polygon({at(-w - skirt, 0), at(-w - skirt * 0.5, ledge * 0.7), at(-w - skirt * 0.45, ledge),
                                 at(-w - 6, ledge + 0.06), at(-w + 4, 0.94), at(-w + 18, 1), at(w - 14, 1), at(w, 0.92),
                                 at(w + skirt * 0.3, ledge), at(w + skirt, 0)}),
                 drawing.vertical({{foot.y - rise, rock}, {foot.y, mix(rock, haze, 0.2)}}));
    Path facets;
    for (double x = -w + 18; x < w - 20; x += random(60, 110))
        facets.polygon({at(x, random(0.85, 0.95)), at(x + random(12, 30), random(0.4, 0.6)), at(x + 4, 0),
                        at(x - random(20, 40), 0), at(x - 12, ledge)});
    drawing.fill(facets, lit(rock, 0.5), 0.22);
}

// Fills everything from top down to the bottom of the picture, so far shores must be painted
// before it and banks, boats and ice after it.
void Painter::water(double top) {
    const auto [overhead, halfway, low] = picture.sky;
    const Colour deep = mix(overhead, picture.near, 0.45);
    drawing.fill(Path().rectangle({0, top}, width, height - top),
                 drawing.vertical({{top, mix(mix(low, halfway, 0.55), picture.far, 0.25)},
                                   {top + 230, mix(halfway, overhead, 0.6)},
                                   {top + 700, deep}}));
    Path ripples, glitter;
    for (int i = 0; i < 70; ++i) {
        // The power crowds the ripples near the far edge: a draw of 0.55 becomes 0.38, or about
        // 246 units down instead of 352. Those further down are longer and thicker.
        const double down = std::pow(random(0.1, 1), 1.6);
        ripples.streak({random(0, width), top + 640 * down}, random(30, 70) + 90 * down, 2.5 + 4 * down);
    }
    drawing.fill(ripples, low, 0.3);
    if (!picture.has(Feature::Sun) && !picture.has(Feature::Moon)) return;
    for (double down = 8; down < 340; down += 10 + down * 0.06)
        glitter.streak({picture.light.x + random(-1, 1) * (14 + down * 0.16), top + down}, random(30, 70) + down * 0.12,
                       4 + down * 0.014);
    const Colour spark = lit(white, 0.6);
    drawing.shine([&] { drawing.fill(glitter, drawing.vertical({{top, spark, 0.85}, {top + 340, spark, 0.05}})); });
}

// Paints a bank that reaches in from one side, 1 for the right and -1 for the left, to its tip at
// tipX. It returns the line to plant on, so in grove(bank(...)) the bank is painted first. The
// land climbs from y at the tip and has 63% of its rise 260 units inland.
Contour Painter::bank(double side, double tipX, double y, double rise, double depth) {
    const double edge = middle + side * middle;
    const auto inland = [=](double x) { return std::max(0.0, side * (x - tipX)); };
    const Contour top = [=](double x) { return y - rise * (1 - std::exp(-std::pow(inland(x) / 260, 1.3))); };
    const auto shore = [=](double spread) { return [=](double x) { return y + spread * std::sqrt(inland(x) / 600); }; };
    const auto downTo = [&](const Contour& bottom) {
        return Path().move({tipX, y}).follow(top, tipX, edge).follow(bottom, edge, tipX);
    };
    const Colour colour = land(depth);
    // The wider, faint fill goes first and shows as a rim in the water: at depth 0.6 it spreads by
    // 98 against 50 for the bank, 600 units inland.
    drawing.fill(downTo(shore(20 + 130 * depth)), land(depth + 0.1), 0.3);
    drawing.fill(downTo(shore(8 + 70 * depth)), drawing.vertical({{y - rise, colour}, {y + 80, land(depth + 0.12)}}));
    // Past its tip the bank drops out of the picture, so nothing is planted in the water.
    return [=](double x) { return inland(x) > 50 ? top(x) : 2 * height; };
}

void Painter::surf(const Contour& shore) {
    // The farthest wave, about 114 units above the shore line, comes first and is the faintest;
    // the nearest lies about 38 above it.
    for (int wave = 3; wave > 0; --wave) {
        const Contour wobble = rolling(-38.0 * wave, 12, 330), thickness = rolling(7, 6, 260);
        const Contour crest = [&](double x) { return shore(x) + wobble(x); };
        const auto below = [&](const Contour& edge) {
            return Path().move({0, crest(0)}).follow(crest, 0, width).follow(edge, width, 0);
        };
        drawing.fill(below([&](double x) { return shore(x) + 10; }), haze, 0.12);
        drawing.fill(below([&](double x) { return crest(x) + thickness(x); }), lit(haze, 0.5), 0.9 - 0.2 * wave);
    }
}

void Painter::iceberg(Point foot, double size) {
    const Point top{random(-0.3, 0.2), -random(0.75, 1.05)}, notch{top.x + 0.3, -0.5}, second{0.62, -random(0.55, 0.7)};
    // Corners are in units of size, with the waterline at 0 and up negative. A flip of -0.55 turns
    // the outline over and flattens it into the reflection.
    const auto scaled = [&](std::vector<Point> corners, double flip) {
        for (Point& corner : corners) corner = foot + Point{corner.x * away, corner.y * flip} * size;
        return Path().polygon(corners);
    };
    const std::vector<Point> outline{{-1, 0}, {-0.82, -0.36}, {-0.55, -0.42}, top, notch, second, {1, 0}};
    const Colour ice = mix(mix(picture.far, picture.sky[1], 0.5), {0.7, 0.85, 1}, picture.isPage ? 0.45 : 0.9);
    drawing.fill(scaled(outline, -0.55), ice, 0.18);
    drawing.fill(scaled(outline, 1), ice);
    drawing.fill(scaled({top, notch, second, {1, 0}, {0.2, 0}, {top.x - 0.06, -0.42}}, 1), land(0.6), 0.55);
    drawing.fill(scaled({{-0.55, -0.42}, {-0.3, 0}, {-0.62, 0}}, 1), land(0.6), 0.3);
}

} // namespace artgen
