#include "board/SwipeReading.h"

#include "board/BoardGeometry.h"

#include <algorithm>
#include <optional>

namespace spellbough {

namespace {

/// A step of a quarter of the smallest area finds every area that the way passes within a hair of its edge.
constexpr float stepsAcrossARadius = 4;
/// Less of a turn than this between two points is read as a straight way.
constexpr float leastTurnDegrees = 30;
/// How much farther than in the frames around it the finger may go round a turn.
constexpr float turnSlack = 1.25f;

class Reader {
public:
    Reader(std::span<const TileArea> tiles, std::vector<int>& swipe,
           const std::function<bool(const SwipeChange&)>& apply)
        : tiles_(tiles), swipe_(swipe), apply_(apply),
          step_(std::max(std::ranges::min(tiles, {}, &TileArea::radius).radius / stepsAcrossARadius, 1.f)) {}

    void point(Vec2 at) const {
        if (swipe_.size() >= 2 && tiles_[swipe_[swipe_.size() - 2]].contains(at)) {
            apply_({swipe_.back(), false, at});
            swipe_.pop_back();
        }
        for (int tile = 0; tile < std::ssize(tiles_); ++tile) {
            if (!tiles_[tile].contains(at) || std::ranges::count(swipe_, tile) > 0) continue;
            if (apply_({tile, true, at})) swipe_.push_back(tile);
            return;
        }
    }
    void straight(Vec2 from, Vec2 to) const {
        for (const Vec2 at : pointsAlong(from, to, step_)) point(at);
    }

private:
    std::span<const TileArea> tiles_;
    std::vector<int>& swipe_;
    const std::function<bool(const SwipeChange&)>& apply_;
    float step_;
};

/// Where a finger that went through `before` and `from`, and then through `to` and `after`, turned between the two
/// frames, if it turned there.
std::optional<Vec2> turnBetween(Vec2 before, Vec2 from, Vec2 to, Vec2 after) {
    const Vec2 in = from - before, out = after - to;
    const float pace = std::max(glm::length(in), glm::length(out));
    if (glm::length(in) == 0 || glm::length(out) == 0 || to == from) return std::nullopt;
    const float turn =
        glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.f, 1.f)));
    const float cross = in.x * out.y - in.y * out.x;
    if (turn < leastTurnDegrees || std::abs(cross) < 1e-6f) return std::nullopt;
    // from + s in = to - t out
    const Vec2 gap = to - from;
    const float s = (gap.x * out.y - gap.y * out.x) / cross;
    const float t = (in.x * gap.y - in.y * gap.x) / cross;
    if (s < 0 || t < 0) return std::nullopt;
    const Vec2 corner = from + s * in;
    if (glm::distance(from, corner) + glm::distance(corner, to) > turnSlack * pace) return std::nullopt;
    return corner;
}

} // namespace

std::size_t readSwipe(std::span<const TileArea> tiles, std::span<const Vec2> path, std::size_t read, bool isComplete,
                      std::vector<int>& swipe, const std::function<bool(const SwipeChange&)>& apply) {
    if (tiles.empty() || path.empty()) return read;
    const Reader reader(tiles, swipe, apply);
    if (read == 0) reader.point(path[read++]);
    for (; read < path.size(); ++read) {
        const bool isLast = read + 1 == path.size();
        if (isLast && !isComplete) break;
        const Vec2 from = path[read - 1], to = path[read];
        const std::optional<Vec2> corner =
            read >= 2 && !isLast ? turnBetween(path[read - 2], from, to, path[read + 1]) : std::nullopt;
        if (corner) {
            reader.straight(from, *corner);
            reader.straight(*corner, to);
        } else {
            reader.straight(from, to);
        }
    }
    return read;
}

} // namespace spellbough
