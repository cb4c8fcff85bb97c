/*
 * Cuts closed outlines into convex pieces by slicing them into horizontal bands at the heights of
 * their corners. In each band the edges that cross it are sorted from left to right and paired,
 * and the space between two edges of a pair becomes a trapezoid or a triangle. Holes come out by
 * themselves, because the space between one pair and the next is left empty.
 */
#include "engine/physics/ConvexPieces.h"

#include <span>

namespace spellbough {

namespace {

/// Where an edge meets the bottom and the top of a horizontal band.
struct Crossing {
    float low, high;
};

/// The heights of the corners, rising, with no two closer than a piece may be thin.
std::vector<float> levelsOf(const std::vector<Vec2>& corners) {
    std::vector<float> heights;
    heights.reserve(corners.size());
    for (const Vec2 corner : corners) heights.push_back(corner.y);
    std::ranges::sort(heights);
    std::vector<float> levels;
    for (const float height : heights) {
        if (levels.empty() || height - levels.back() >= thinnestPiece) levels.push_back(height);
    }
    return levels;
}

void addCrossings(std::span<const Vec2> path, float bottom, float top, std::vector<Crossing>& crossings) {
    const float middle = (bottom + top) / 2;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 a = path[i];
        const Vec2 b = path[(i + 1) % path.size()];
        if ((a.y > middle) == (b.y > middle)) continue;
        // Close heights share one level, so an edge may start or end inside the band. Clamping
        // keeps it from being extended past its own ends.
        const auto xAt = [a, b](float y) { return glm::mix(a.x, b.x, std::clamp((y - a.y) / (b.y - a.y), 0.f, 1.f)); };
        crossings.push_back({xAt(bottom), xAt(top)});
    }
}

std::vector<Vec2> pieceBetween(Crossing left, Crossing right, float bottom, float top) {
    std::vector<Vec2> piece{{left.low, bottom}};
    // A side that is too short loses a corner, which leaves a triangle, or just two points that
    // convexPieces then drops.
    if (right.low - left.low >= thinnestPiece) piece.emplace_back(right.low, bottom);
    if (right.high - left.high >= thinnestPiece) piece.emplace_back(right.high, top);
    piece.emplace_back(left.high, top);
    return piece;
}

} // namespace

std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& corners, const std::vector<int>& counts) {
    // A coordinate that is not a number fails this comparison too, and one such corner means no
    // pieces at all.
    if (!std::ranges::all_of(corners, [](Vec2 corner) { return glm::length(corner) <= farthestCorner; })) return {};
    std::vector<std::vector<Vec2>> pieces;
    const std::vector<float> levels = levelsOf(corners);
    for (std::size_t band = 1; band < levels.size(); ++band) {
        std::vector<Crossing> crossings;
        const Vec2* path = corners.data();
        for (const int count : counts) {
            addCrossings({path, path + count}, levels[band - 1], levels[band], crossings);
            path += count;
        }
        std::ranges::sort(crossings, {}, [](Crossing crossing) { return crossing.low + crossing.high; });
        // A square from x 0 to 4 with a hole from 1 to 3 has crossings at 0, 1, 3 and 4, which
        // gives pieces from 0 to 1 and from 3 to 4.
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            auto piece = pieceBetween(crossings[i - 1], crossings[i], levels[band - 1], levels[band]);
            if (piece.size() >= 3) pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

} // namespace spellbough
