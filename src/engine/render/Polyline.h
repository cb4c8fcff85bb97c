#pragma once

#include "engine/render/Mesh.h"

namespace spellbough {

/// A smooth line with round ends through points in the node's own space.
class Polyline : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 20;

    void paint(Painter& painter) override;
};

} // namespace spellbough
