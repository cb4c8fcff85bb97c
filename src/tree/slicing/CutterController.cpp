/*
 * Turns a polygon collider's outline into edges in the world and, on a repeating timer, hands each
 * edge to the SliceController as a swipe through each tree.
 */
#include "tree/slicing/CutterController.h"

#include "engine/Engine.h"
#include "tree/Tree.h"
#include "tree/slicing/SliceController.h"

namespace spellbough {

namespace {

// Each edge of a cut may lie at most this share of the bough's length away from the cut's middle.
constexpr float slantLimit = 0.1f;

} // namespace

void CutterController::onStart() {
    repeat("checkCutter", 0, period, [this] { checkCutter(); });
}

void CutterController::checkCutter() {
    if (!collider) collider = node().get<PolygonCollider>();
    if (!collider || !SliceController::instance) return;
    const std::vector<Line2> edges = polygonColliderToLine(*collider);
    for (Tree* tree : engine().findAll<Tree>()) {
        for (const Line2& edge : edges)
            SliceController::instance->slice(*tree, edge.startPoint, edge.endPoint, slantLimit);
    }
}

std::vector<Vec2> CutterController::polygonColliderToWorldPoints(const PolygonCollider& outline) {
    std::vector<Vec2> points = outline.points();
    for (Vec2& point : points) point = outline.node().toWorld(point);
    return points;
}

std::vector<Line2> CutterController::polygonColliderToLine(const PolygonCollider& outline) {
    const std::vector<Vec2> points = polygonColliderToWorldPoints(outline);
    if (points.empty()) return {};
    // Points a, b and c give the edges ac, ab and bc. The check above keeps front and back off an
    // empty list.
    std::vector<Line2> edges{{points.front(), points.back()}};
    for (std::size_t i = 1; i < points.size(); ++i) edges.push_back({points[i - 1], points[i]});
    return edges;
}

} // namespace spellbough
