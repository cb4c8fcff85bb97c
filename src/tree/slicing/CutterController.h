#pragma once

#include "engine/physics/Collider.h"

namespace spellbough {

/// One edge of a cutter, in the world.
struct Line2 {
    Vec2 startPoint;
    Vec2 endPoint;
};

/// A blade in the level: every `period` seconds it cuts all trees along each edge of its outline.
class CutterController : public Component {
public:
    void checkCutter();
    static std::vector<Vec2> polygonColliderToWorldPoints(const PolygonCollider& outline);
    /// The closing edge comes first.
    static std::vector<Line2> polygonColliderToLine(const PolygonCollider& outline);

    float period = 0.5f;
    /// When empty, the one on its own node.
    Handle<PolygonCollider> collider;

private:
    void onStart() override;
};

} // namespace spellbough
