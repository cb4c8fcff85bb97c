/*
 * Passes a mesh to the Painter, with a shared default material where none is set.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Painter.h"

namespace spellbough {

void Mesh::paint(Painter& painter) {
    static const Material plain;
    if (!triangles.empty()) painter.mesh(vertices, triangles, material ? *material : plain, color);
}

} // namespace spellbough
