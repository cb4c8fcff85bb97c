#pragma once

#include "tree/ReadAhead.h"
#include "tree/mesh/BoughMeshVertex.h"

namespace spellbough {

class Tree;

/// Joins the outlines of a tree's boughs into one mesh for each material, so a tree takes one draw for each.
class TreeMeshVertex {
public:
    /// The boughs of one material, drawn in the order they were added: parents before their children.
    struct BoughsMeshVertex {
        BoughsMeshVertex(std::shared_ptr<const Material> key, Node& parent);

        /// False for an outline of another material.
        bool addBough(const BoughMeshVertex& bough);
        void removeBough(const BoughMeshVertex& bough) { std::erase(boughs, &bough); }
        void generateMesh(Node& parent);
        void updateMesh();
        /// Whether the triangles need joining again: while a tree only sways, they stay as they are.
        bool takeNewLayout();
        void combine(std::vector<MeshVertex>& vertices);
        void combineTriangles(std::vector<int>& triangles) const;

        Handle<Node> rendererTransform;
        Handle<Mesh> mesh;
        std::shared_ptr<const Material> material;
        std::vector<const BoughMeshVertex*> boughs;
        std::vector<int> layouts;
        ReadAhead readAhead;
    };

    explicit TreeMeshVertex(Tree& owner) : tree(owner) {}

    /// The outline has to be removed before it is destroyed, unless the tree goes with it.
    void addBough(const BoughMeshVertex& bough);
    void removeBough(const BoughMeshVertex& bough);
    void updateMesh();

    Tree& tree;
    std::vector<BoughsMeshVertex> boughsMeshVertex;
};

} // namespace spellbough
