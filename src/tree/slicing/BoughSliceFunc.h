#pragma once

#include "tree/Bough.h"

namespace spellbough {

/// What one cut took off a tree.
struct SlicedBough {
    /// The piece, with its pivot at the cut.
    Handle<Node> transform;
    /// In the world at the moment of the cut: the pivot, the cut tile from start to end, and from that tile's start
    /// to the bough's tip.
    Vec2 localOriginPosition{0};
    Vec2 localRootVector{0};
    Vec2 localEndBoughVector{0};
    /// The severed band of the cut bough, then every bough that grew above the cut.
    std::vector<BoughMeshVertex> renderers;
    std::vector<Handle<Mesh>> meshes;
    std::vector<Handle<TreeLeaf>> leafs;
    /// The flowers.
    std::vector<Handle<LightAbsorber>> abstrobers;
    float mass = 0;
};

namespace BoughSliceFunc {

/// Splits a bough along a line between two normalised heights on its edges. The boughs that grew above the line are
/// destroyed: the piece keeps only their looks.
SlicedBough SliceBough(Bough& bough, float _leftYV, float _rightYV);

/// Every tile above position `yv` of tile `index`, breadth first through the child boughs.
std::vector<BoughTile*> getBoughTileAll(Bough& bough, int index, float yv);

} // namespace BoughSliceFunc

} // namespace spellbough
