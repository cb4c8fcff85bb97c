/*
 * Tells for each shape whether a point lies in it and what its outline is. Both work in the node's
 * own space, so overlapPoint brings the world point in through the inverse transform, while bounds
 * takes the traced corners out to the world. Round shapes are tested by distance but traced as
 * polygons with their corners on the curve, so their bounds can be slightly smaller than the
 * curve.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace spellbough {

namespace {

/// Sides of the outline of a half circle.
constexpr int arcSides = 8;

/// Two half circles, `reach` to either side of `center`.
void traceRound(Vec2 center, Vec2 reach, Vec2 firstSpoke, std::vector<Vec2>& corners, std::vector<int>& counts) {
    // The second half mirrors the first through the center. Each gives 9 corners, 18 in all, and
    // the jumps between the halves form a capsule's straight sides, so firstSpoke has to be at
    // right angles to reach.
    for (const float side : {1.f, -1.f}) {
        for (int i = 0; i <= arcSides; ++i) {
            corners.push_back(center + side * (reach + rotated(firstSpoke, 180.f * static_cast<float>(i) / arcSides)));
        }
    }
    counts.push_back(2 * (arcSides + 1));
}

} // namespace

bool Collider::overlapPoint(Vec2 worldPoint) const {
    if (!enabled() || !node().activeInHierarchy()) return false;
    const Affine toLocal = node().world().inverse();
    return toLocal.determinant() != 0 && contains(toLocal(worldPoint));
}

Rect Collider::bounds() const {
    std::vector<Vec2> corners;
    std::vector<int> counts;
    trace(corners, counts);
    // The box grows from a real corner, so that it does not take in the world's origin. A shape
    // without corners gets an empty box at its offset.
    const Vec2 first = node().toWorld(corners.empty() ? offset : corners.front());
    Rect box{first, first};
    for (const Vec2 corner : corners) {
        const Vec2 point = node().toWorld(corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

void Collider::onEnable() {
    PhysicsWorld::current().add(*this);
}

bool BoxCollider::contains(Vec2 point) const {
    return Rect::around(offset, size).contains(point);
}

void BoxCollider::trace(std::vector<Vec2>& corners, std::vector<int>& counts) const {
    const Rect box = Rect::around(offset, glm::max(size, 0.f));
    corners.insert(corners.end(), {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
    counts.push_back(4);
}

bool CircleCollider::contains(Vec2 point) const {
    return glm::distance(point, offset) <= radius;
}

void CircleCollider::trace(std::vector<Vec2>& corners, std::vector<int>& counts) const {
    traceRound(offset, {0, 0}, {std::max(radius, 0.f), 0}, corners, counts);
}

float CapsuleCollider::radius() const {
    return std::max(direction == Direction::Vertical ? size.x : size.y, 0.f) / 2;
}

Vec2 CapsuleCollider::reach() const {
    // A vertical capsule of 0.5 by 1 has radius 0.25 and reach 0.25, together half its height. One
    // wider than it is tall gets reach 0 and becomes a circle.
    const Vec2 straight = glm::max(size / 2.f - radius(), 0.f);
    return direction == Direction::Vertical ? Vec2(0, straight.y) : Vec2(straight.x, 0);
}

bool CapsuleCollider::contains(Vec2 point) const {
    return glm::distance(point, glm::clamp(point, offset - reach(), offset + reach())) <= radius();
}

void CapsuleCollider::trace(std::vector<Vec2>& corners, std::vector<int>& counts) const {
    const Vec2 firstSpoke = direction == Direction::Vertical ? Vec2(radius(), 0) : Vec2(0, -radius());
    traceRound(offset, reach(), firstSpoke, corners, counts);
}

const std::vector<Vec2>& PolygonCollider::points() const {
    static const std::vector<Vec2> none;
    return paths.empty() ? none : paths.front();
}

bool PolygonCollider::contains(Vec2 point) const {
    // A ray from an inside point crosses an odd number of edges, so an outline within another is a hole.
    point -= offset;
    bool inside = false;
    for (const auto& path : paths) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Vec2 a = path[i];
            const Vec2 b = path[(i + 1) % path.size()];
            // Skips level edges, which would divide by zero below, and counts a corner where two
            // rising edges meet once, not twice.
            if ((a.y > point.y) == (b.y > point.y)) continue;
            // An edge from (0, 0) to (2, 4) passes x 0.5 at height 1, so a point at that height
            // crosses it when its x is below 0.5.
            if (point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
        }
    }
    return inside;
}

void PolygonCollider::trace(std::vector<Vec2>& corners, std::vector<int>& counts) const {
    for (const auto& path : paths) {
        for (const Vec2 corner : path) corners.push_back(corner + offset);
        counts.push_back(static_cast<int>(path.size()));
    }
}

} // namespace spellbough
