#pragma once

#include "engine/render/Mesh.h"

namespace spellbough {

class Bough;
class BoughTile;

/// The outline of one bough in world space: a strip with a left and a right vertex for every radius sample.
/// Cut heights are normalised along the bough.
class BoughMeshVertex {
public:
    explicit BoughMeshVertex(Bough& source);

    /// The depth of a bough: parents lie behind their children, and later siblings behind earlier ones.
    static float generateZUp(int index, int generation);

    /// Rebuilds whatever is left of the bough.
    void UpdateRenderer();
    BoughMeshVertex& calculateVertex();
    /// Up to a cut.
    BoughMeshVertex& calculateVertex(float renderLeft, float renderRight);
    /// The band between two cuts.
    BoughMeshVertex& calculateVertex(float renderBotLeft, float renderBotRight, float renderTopLeft,
                                     float renderTopRight);
    /// A single quad, for a bough too young to be seen well.
    void calculateRushVertex();

    /// Two outlines with the same layout have the same triangles.
    int layout() const { return layout_; }

    /// An empty mesh on a node of its own, for a piece that leaves the tree.
    Mesh& generateMesh(Node& parent) const;
    void UpdateMesh(Mesh* mesh) const;

    Handle<Bough> bough;
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
    std::shared_ptr<const Material> material;
    float localZPosition;

private:
    void addRow(const MeshVertex& left, const MeshVertex& right);
    void joinRows();

    /// The number of rows in the strip, or -1 for the single quad.
    int layout_ = 0;
};

/// A mesh whose node lines up with the world, so that it takes world positions as they are.
Mesh& addWorldMesh(Node& parent, std::string name, std::shared_ptr<const Material> material);
void alignWithWorld(Node& node);

} // namespace spellbough
