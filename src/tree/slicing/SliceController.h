#pragma once

#include "tree/slicing/BoughSliceFunc.h"

namespace spellbough {

class Trail;

/// Cuts the scene's trees along a swipe, which it shows with the Trail on its own node, and sends the pieces falling.
class SliceController : public Component {
public:
    /// The last one created.
    static inline Handle<SliceController> instance;

    // A gesture, in screen positions.
    void pointEnter(Vec2 screenPosition);
    /// Returns the number of pieces cut.
    int pointDragging(Vec2 screenPosition);
    void pointEnd(Vec2 screenPosition);

    /// Cuts every living tile that the world segment crosses, and pauses the boughs that fed the pieces.
    std::vector<SlicedBough> slice(Tree& tree, Vec2 point1, Vec2 point2, float slantLimit);
    /// The tile's bough, that bough's parent, and so on.
    static std::vector<Bough*> getParents(const BoughTile& tile);

    /// The steepest slant of a swipe's cut, in normalised height.
    float normalizedOffsetClamp = 0.1f;
    /// Pieces fade to this.
    Color slicedColor;
    float slicedFadeDuration = 1;
    /// Nothing is cut while this says that the tutorial is showing. Optional.
    std::function<bool()> isShowTut;
    /// For each piece, by a swipe or a cutter.
    Signal<const SlicedBough&> onSliced;
    bool inDrag = false;

private:
    void onCreate() override { instance = this; }
    void animateSlicedBough(const SlicedBough& sliced);

    std::vector<Handle<Tree>> trees;
    Vec2 lastPosition{0};
};

} // namespace spellbough
