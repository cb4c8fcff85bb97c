/*
 * Draws everything that grows, from distant woods to the reeds in front. The helpers at the top
 * append one plant each to a shared path, scaled so that `size` is roughly its height and its foot
 * is the given point; `grove` picks among them by plant, and `framingPines` uses the pine
 * directly. The other methods build their own outlines. Most gather many plants in one path and
 * fill it once, and they all draw on the painter's `random`, so an extra draw changes what is
 * painted afterwards.
 */
#include "Painter.h"

#include <cmath>

namespace artgen {
namespace {

void addPine(Path& path, Point foot, double size) {
    // Larger trees get more tiers, so that the boughs of a tall pine do not look coarse.
    const int tiers = size < 90 ? 3 : size < 300 ? 5 : 9;
    const auto bough = [&](int tier, double side, double reach) {
        const double share = static_cast<double>(tier) / tiers;
        // For size 200 there are 5 tiers. The top one reaches 15 to the side at a height of 164,
        // and the lowest 47 at a height of 20.
        return foot + Point{side * reach * size * (0.035 + 0.2 * share), -size * (1 - 0.9 * share)};
    };
    const Point notch{0, -size * 0.1 / tiers};
    path.move(foot + Point{0, -size});
    // Down the right side and up the left, which keeps the outline clockwise. After each tip the
    // line returns to 0.55 of its reach and a little higher, so the boughs droop.
    for (int tier = 1; tier <= tiers; ++tier) path.line(bough(tier, 1, 1)).line(bough(tier, 1, 0.55) + notch);
    for (int tier = tiers; tier >= 1; --tier) path.line(bough(tier, -1, 0.55) + notch).line(bough(tier, -1, 1));
    // The trunk goes on below the foot by a tenth of the size, so it does not float on sloping
    // land.
    path.rectangle(foot + Point{-size * 0.025, -size * 0.2}, size * 0.05, size * 0.3);
}

void addBroadleaf(Path& path, Point foot, double size) {
    path.rectangle(foot + Point{-size * 0.04, -size * 0.4}, size * 0.08, size * 0.5);
    path.circle(foot + Point{0, -0.7} * size, size * 0.29).circle(foot + Point{-0.22, -0.44} * size, size * 0.23);
    path.circle(foot + Point{0.21, -0.46} * size, size * 0.25);
}

void addPoplar(Path& path, Point foot, double size) {
    const auto at = [&](double x, double y) { return foot + Point{x, y} * size; };
    path.rectangle(at(-0.02, -0.2), size * 0.04, size * 0.3).move(at(0, -1));
    path.curve(at(0.1, -0.9), at(0.26, -0.12), at(0, -0.08)).curve(at(-0.26, -0.12), at(-0.1, -0.9), at(0, -1));
}

void addCactus(Path& path, Point foot, double size) {
    const auto limb = [&](double x, double top, double length, double radius) {
        const Point tip = foot + Point{x, -top} * size;
        path.circle(tip, radius * size).rectangle(tip + Point{-radius * size, 0}, 2 * radius * size, length * size);
    };
    // The stem's rounded top ends at exactly `size`: 0.92 for the centre of the cap plus its
    // radius of 0.08.
    limb(0, 0.92, 1.05, 0.08);
    // `Point` serves as a plain pair here: the arm's offset and the height of its elbow.
    for (auto [x, elbow] : {Point{-0.23, 0.38}, {0.23, 0.5}}) {
        limb(x, elbow + 0.26, 0.26, 0.06);
        path.circle(foot + Point{x, -elbow} * size, 0.06 * size);
        // Joins the arm to the stem. The left arm's bar starts at the arm and the right one's at
        // the stem, so both are 0.23 wide.
        path.rectangle(foot + Point{std::min(x, 0.0), -elbow - 0.06} * size, 0.23 * size, 0.12 * size);
    }
}

void addSnag(Path& path, Point foot, double size) {
    const auto at = [&](double x, double y) { return foot + Point{x, y} * size; };
    path.blade(at(0, 0.1), at(-0.06, -0.5), at(0.08, -1), size * 0.05);
    path.blade(at(-0.01, -0.3), at(-0.28, -0.45), at(-0.3, -0.78), size * 0.03);
    path.blade(at(0, -0.46), at(0.24, -0.55), at(0.33, -0.8), size * 0.025);
}

} // namespace

void Painter::grove(const Contour& contour, Plant plant, double size, double depth, double cover) {
    // Both arrays are indexed by `Plant` and must keep the order of that enum. The spacing is a
    // multiple of the tree's size.
    constexpr std::array shapes{addPine, addBroadleaf, addPoplar, addCactus, addSnag};
    constexpr std::array spacing{0.27, 0.62, 0.36, 1.5, 0.7};
    const auto kind = static_cast<size_t>(plant);
    // Trees stand in clumps, wherever this slow wave is low enough, and are tallest at a clump's heart.
    const Contour openness = rolling(0.5, 0.5, random(480, 700));
    Path wood;
    // Runs past the right edge so that a tree rooted just outside can still reach in. `size` must
    // be above zero, or x would never advance.
    for (double x = 0; x < width + size / 3; x += size * spacing[kind] * random(0.6, 1.4)) {
        // Keeps a gap of 120 to either side of the landmark, but only where the contour passes
        // near the horizon. A `cover` of 1 or more turns the gap off.
        const bool hidesLandmark = std::abs(x - landmarkX) < 120 && std::abs(contour(x) - horizon) < 100 && cover < 1;
        if (openness(x) > cover || hidesLandmark || contour(x) > height) continue;
        // A pine's lowest boughs hang a tenth of its size above its foot, so it is sunk deeper
        // than the others to hide the bare trunk.
        shapes[kind](wood, {x, contour(x) + size * (plant == Plant::Pine ? 0.15 : 0.05)},
                     size * random(0.7, 1.1) * (1.1 - 0.4 * openness(x)));
    }
    drawing.fill(wood, land(depth));
}

void Painter::framingPines() {
    // The farther, smaller pair is filled first, and the nearer pair, set wider apart, goes over
    // it.
    for (auto [distance, size, depth] : {std::array{470.0, 820.0, 0.78}, {620.0, 1250.0, 0.92}}) {
        Path pair;
        for (double side : {-1, 1})
            addPine(pair, {middle + side * (distance + random(0, 50)), horizon + 520}, size * random(0.88, 1.08));
        drawing.fill(pair, land(depth));
    }
}

void Painter::palm(Point foot, double size, double lean, Colour colour) {
    // `lean` is a share of the height: size 190 with a lean of -0.25 puts the crown 47.5 to the
    // left and 190 up.
    const Point crown = foot + Point{lean, -1} * size;
    Path trunk;
    trunk.blade(foot + Point{0, size * 0.1}, foot + Point{0, -0.6} * size, crown + Point{lean * 0.1, -0.04} * size,
                size * 0.04);
    drawing.fill(trunk, colour);
    for (double side : {-1, 1})
        for (double degrees : {-52, -16, 18, 50})
            drawing.place({crown, side * size / 200, size / 200, side * (degrees + random(-8, 8))}, [&] {
                drawing.fill("M0 0Q52-42 104 16L84 4L82 12L66-2L62 8L48-5L42 5L30-4Q14-2 0 4z", colour);
            });
}

void Painter::grass(const Contour& contour, double span, double size, Colour colour) {
    Path tufts;
    for (double x = 0; x < span; x += size * random(0.5, 2.6))
        for (double lean : {-0.45, 0.05, 0.5}) {
            // The foot is 6 below the contour, so that no gap shows between blade and land.
            const Point foot{x + lean * size * 0.3, contour(x) + 6};
            const double tall = size * random(0.6, 1.2);
            tufts.blade(foot, foot + Point{0, -tall * 0.6}, foot + Point{lean * tall, -tall}, 1.5 + size * 0.05);
        }
    drawing.fill(tufts, colour);
}

void Painter::flowers(const Contour& contour, int count) {
    Path stems, petals, hearts;
    for (int i = 0; i < count; ++i) {
        // Flowers farther down the slope are nearer, so they gain up to about 4 in size.
        const double x = random(0, width), down = random(0, 230), size = random(4, 6.5) + down * 0.018;
        const Point foot{x, contour(x) + down + 10}, head = foot + Point{random(-16, 16), -random(45, 85)};
        stems.blade(foot, {x, head.y + 20}, head, 2.5);
        for (int petal = 0; petal < 5; ++petal)
            petals.circle(head + Point{std::sin(petal * 1.257 + x), std::cos(petal * 1.257 + x)} * size, size * 0.7);
        hearts.circle(head, size * 0.55);
    }
    // Filled in layers across all flowers, so that no stem crosses a petal and no petal hides a
    // heart.
    drawing.fill(stems, land(0.8));
    drawing.fill(petals, mix(picture.accent, picture.near, 0.2));
    drawing.shine([&] { drawing.fill(hearts, lamplight, 0.8); });
}

void Painter::reeds(const Contour& contour) {
    Path bed;
    for (double x = 0; x < width; x += random(9, 26)) {
        // Leaves the middle open: the height is zero or less within 200 of it, and the limit of
        // 330 is reached about 567 away. The test below also drops the negative values.
        const double tall = std::min(330.0, (std::abs(x - middle) - 200) * 0.9) * random(0.5, 1);
        if (tall < 30) continue;
        const Point foot{x, contour(x) + 10};
        const bool bulrush = random.chance(0.25);
        // A bulrush leans a tenth as much as a plain reed, so that its upright head stays in line
        // with the stem.
        const Point tip = foot + Point{tall * random(-0.3, 0.3) * (bulrush ? 0.1 : 1), -tall};
        bed.blade(foot, foot + Point{0, -tall * 0.7}, tip, 5);
        if (bulrush) bed.ellipse(tip + Point{0, 36}, 8, 26);
    }
    drawing.fill(bed, land(1));
}

} // namespace artgen
