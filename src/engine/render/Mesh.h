#pragma once

#include "engine/render/Art.h"
#include "engine/render/Graphic.h"

namespace spellbough {

struct MeshVertex {
    Vec2 position{0};
    Color color;
    /// From 0 to 1 over the material's picture, v upward.
    Vec2 uv{0};
};

/// How a mesh is drawn. Meshes share one by pointer.
struct Material {
    std::string name;
    Color tint;
    Art texture;
    /// For untextured strips whose vertices come in pairs (0 and 1, 2 and 3, ...), one on each edge: both edges are
    /// anti-aliased at no cost in triangles, and a strip thinner than a pixel fades rather than breaks up.
    bool ribbon = false;
};

/// Coloured triangles in the node's own space.
class Mesh : public Graphic {
public:
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
    std::shared_ptr<const Material> material;

    void paint(Painter& painter) override;
};

} // namespace spellbough
