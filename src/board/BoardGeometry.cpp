/*
 * Works out the board's layout from counts, areas and points, and keeps nothing between calls. For
 * the wheel, wheelTiles cuts up the text and wheelLetters converts the pieces, while tilePlace and
 * tileScale together give tileHitRadius the wheel as it is drawn. For the grid, the result of
 * fitGrid is handed on to gridPadding. DrawPathHelper adds an end point on either side of its
 * points and then samples the curve through them.
 */
#include "board/BoardGeometry.h"

#include "core/DataController.h"
#include "engine/Engine.h"
#include "toolkit/FuncStr.h"

#include <array>

namespace spellbough {

namespace {

constexpr float wheelRadius = 225;
constexpr int samplesPerPoint = 20;
constexpr int largestCell = 180;

// Projects the point onto the stroke; the clamp makes a point beyond either end measure to that
// end. The ends must differ, or this divides zero by zero, so tileHitRadius skips such pairs.
float distanceToStroke(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float t = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f);
    return glm::distance(point, from + t * along);
}

/// The points with one more at each end, which sets the curve's direction there.
std::vector<Vec2> PathControlPointGenerator(std::span<const Vec2> points) {
    // Needs two points or more. An open path gets its neighbour mirrored through the end: (0, 0)
    // followed by (10, 0) is preceded by (-10, 0). A closed one, whose last point equals its
    // first, borrows from the other end, so that it joins without a kink.
    const Vec2 second = points[1];
    const Vec2 secondLast = points[points.size() - 2];
    const bool closed = points.front() == points.back();
    std::vector<Vec2> controls{closed ? secondLast : 2.f * points.front() - second};
    controls.insert(controls.end(), points.begin(), points.end());
    controls.push_back(closed ? second : 2.f * points.back() - secondLast);
    return controls;
}

Vec2 Interp(std::span<const Vec2> controls, float t) {
    const int sections = static_cast<int>(controls.size()) - 3;
    const float along = t * static_cast<float>(sections);
    // Five points make seven controls and four sections. At t = 1 the product is 4, which the
    // minimum turns into section 3 with u = 1, the last point; otherwise controls[k + 3] would lie
    // past the end.
    const int k = std::min(static_cast<int>(along), sections - 1);
    const float u = along - static_cast<float>(k);
    const Vec2 a = controls[k], b = controls[k + 1], c = controls[k + 2], d = controls[k + 3];
    return 0.5f * ((-a + 3.f * b - 3.f * c + d) * (u * u * u) + (2.f * a - 5.f * b + 4.f * c - d) * (u * u) +
                   (c - a) * u + 2.f * b);
}

// A count of 0 is taken as 1. In a length of 1000, 8 cells have a share of 125 and come out at
// 115, while 5 have 200 and are capped at 180.
int cellAllowedBy(float length, int count) {
    const float share = length / static_cast<float>(std::max(count, 1));
    return static_cast<int>(share) > largestCell ? largestCell : static_cast<int>(share - GridFit::spacing);
}

} // namespace

std::vector<std::string> wheelTiles(std::string_view text) {
    std::vector<std::string> pieces = FuncStr::split(text, '-');
    // "PLANE" has no dash and becomes five tiles, but "CAT" stays a single tile. The first piece
    // is copied because clear() destroys the original.
    if (const std::string first = pieces.front(); pieces.size() <= 2 && first.size() > 3) {
        pieces.clear();
        for (const char letter : first) pieces.emplace_back(1, letter);
    }
    return pieces;
}

std::vector<KeyWord> wheelLetters(std::string_view text) {
    std::vector<KeyWord> letters;
    for (const std::string& tile : wheelTiles(text))
        letters.push_back(DataController::ConverFromCharToKeyWord(FuncStr::trimmed(tile)));
    return letters;
}

float tileScale(int letterCount) {
    constexpr int fewest = 3;
    constexpr std::array scales{1.2f, 1.1f, 1.f, 0.97f, 0.93f, 0.87f, 0.8f};
    // 3 letters give 1.2 and 9 give 0.8; a count outside that range gives 1.
    const int index = letterCount - fewest;
    return index >= 0 && index < std::ssize(scales) ? scales[index] : 1;
}

Vec2 tilePlace(int index, int letterCount) {
    // Whole degrees: 7 letters stand 51 apart, which leaves 54 between the last and the first.
    const int wholeDegrees = 360 / std::max(letterCount, 1);
    return rotated({0, wheelRadius}, static_cast<float>(-index * wholeDegrees));
}

float tileHitRadius(std::span<const Vec2> places, float discRadius) {
    float radius = discRadius + strokeBow;
    for (const Vec2 tile : places) {
        for (const Vec2 from : places) {
            // Tiles are told apart by their place alone. On a wheel of 9, the stroke between a
            // tile's two neighbours passes about 52.6 from it, so the radius ends at about 24.6,
            // well below the drawn disc's 57.6.
            if (from == tile) continue;
            radius = std::min(radius, glm::distance(from, tile) / 2);
            for (const Vec2 to : places) {
                if (to != tile && to != from) radius = std::min(radius, distanceToStroke(tile, from, to) - strokeBow);
            }
        }
    }
    return radius;
}

float tileHitRadius(int letterCount) {
    std::vector<Vec2> places;
    for (int k = 0; k < letterCount; ++k) places.push_back(tilePlace(k, letterCount));
    return tileHitRadius(places, tileDiscDiameter / 2 * tileScale(letterCount));
}

std::vector<Vec2> pointsAlong(Vec2 from, Vec2 to, float step) {
    // A length of 100 with a step of 30 gives 4 points, 25 apart. The minimum of 1 keeps a stroke
    // of no length from dividing by zero.
    const int count = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / step)));
    std::vector<Vec2> points;
    points.reserve(count);
    for (int k = 1; k <= count; ++k) points.push_back(glm::mix(from, to, static_cast<float>(k) / count));
    return points;
}

std::vector<Vec2> DrawPathHelper(std::span<const Vec2> points) {
    if (points.size() < 3) return {points.begin(), points.end()};
    const std::vector<Vec2> controls = PathControlPointGenerator(points);
    const int steps = samplesPerPoint * static_cast<int>(points.size());
    std::vector<Vec2> curve;
    curve.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        curve.push_back(Interp(controls, static_cast<float>(i) / static_cast<float>(steps)));
    }
    return curve;
}

GridFit fitGrid(Vec2 area, int columns, int rows) {
    // The shorter side serves both directions, so the cells are sized for a square.
    const float side = std::min(area.x, area.y);
    return {cellAllowedBy(side, columns), cellAllowedBy(side, rows)};
}

int gridPadding(GridFit fit, Vec2 area, int columns, Vec2 screenSize) {
    // One spacing is counted per column: 8 columns of 90 in a width of 1000 leave 200, a margin of
    // 100.
    float spare = area.x - static_cast<float>(columns * (fit.cell() + GridFit::spacing));
    const bool isSquatScreen = screenSize.x / screenSize.y >= referenceScreen.x / referenceScreen.y;
    if (fit.byRows < fit.byColumns && isSquatScreen && area.x <= area.y) spare += area.y - area.x + GridFit::spacing;
    return static_cast<int>(spare) / 2;
}

Vec2 stripSize(int letterCount) {
    constexpr float height = 84;
    constexpr std::array shortWords{160.f, 230.f, 270.f, 330.f, 380.f};
    // No letters count as one, which keeps the index from going below 0. Five letters take 380 and
    // six take 420.
    if (letterCount <= std::ssize(shortWords)) return {shortWords[std::max(letterCount, 1) - 1], height};
    const float width = 70 * static_cast<float>(letterCount);
    return {width <= referenceScreen.x ? width : 1010, height};
}

} // namespace spellbough
