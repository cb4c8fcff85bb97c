/*
 * Keeps one group of outlines for each material and, at each update, copies their vertices end to
 * end into the group's mesh. Groups hold plain pointers, so an outline has to stay at its address
 * while it is listed. The triangles are joined again only when the layouts differ from those of
 * the last update.
 */
#include "tree/mesh/TreeMeshVertex.h"

#include "tree/Tree.h"

namespace spellbough {

using Group = TreeMeshVertex::BoughsMeshVertex;

void TreeMeshVertex::addBough(const BoughMeshVertex& bough) {
    for (Group& group : boughsMeshVertex) {
        if (group.addBough(bough)) return;
    }
    boughsMeshVertex.emplace_back(bough.material, *tree.meshParent).addBough(bough);
}

void TreeMeshVertex::removeBough(const BoughMeshVertex& bough) {
    for (Group& group : boughsMeshVertex) {
        if (group.material == bough.material) group.removeBough(bough);
    }
}

void TreeMeshVertex::updateMesh() {
    for (Group& group : boughsMeshVertex) group.updateMesh();
}

Group::BoughsMeshVertex(std::shared_ptr<const Material> key, Node& parent) : material(std::move(key)) {
    generateMesh(parent);
}

bool Group::addBough(const BoughMeshVertex& bough) {
    if (bough.material != material) return false;
    boughs.push_back(&bough);
    return true;
}

void Group::generateMesh(Node& parent) {
    mesh = addWorldMesh(parent, material->name, material);
    rendererTransform = mesh->node();
}

void Group::updateMesh() {
    if (!mesh) return;
    alignWithWorld(*rendererTransform);
    combine(mesh->vertices);
    if (takeNewLayout()) combineTriangles(mesh->triangles);
}

bool Group::takeNewLayout() {
    bool changed = layouts.size() != boughs.size();
    layouts.resize(boughs.size());
    for (std::size_t i = 0; i < boughs.size(); ++i) {
        // The |= does not cut the loop short, so each layout is stored for the next comparison. An
        // outline that takes another's place with the same layout needs no new triangles.
        changed |= std::exchange(layouts[i], boughs[i]->layout()) != boughs[i]->layout();
    }
    return changed;
}

void Group::combine(std::vector<MeshVertex>& vertices) {
    vertices.clear();
    readAhead.rewind();
    for (const BoughMeshVertex* bough : boughs) {
        readAhead.visit(*bough);
        readAhead.visit(bough->vertices);
        vertices.insert(vertices.end(), bough->vertices.begin(), bough->vertices.end());
    }
}

void Group::combineTriangles(std::vector<int>& triangles) const {
    std::size_t count = 0;
    for (const BoughMeshVertex* bough : boughs) count += bough->triangles.size();
    triangles.resize(count);
    auto out = triangles.begin();
    int offset = 0;
    for (const BoughMeshVertex* bough : boughs) {
        // Corners count from the outline's own first vertex: behind an outline of 24 vertices,
        // corner 3 becomes 27. This holds only while combine runs through the boughs in the same
        // order.
        for (const int corner : bough->triangles) *out++ = corner + offset;
        offset += static_cast<int>(bough->vertices.size());
    }
}

} // namespace spellbough
