#pragma once

#include "engine/render/Camera.h"

#include <span>

namespace spellbough {

/// From the world to virtual pixels, as the camera that shows `node` sees it.
Affine viewOf(const Node& node);
/// The node's rectangle in virtual pixels.
Rect screenBounds(const Node& node);

/// The scene flattened into the order in which it is drawn, which is also the reverse of the order it is pressed in.
class DrawOrder {
public:
    enum class Of { Graphics, PointerTargets };
    struct Item {
        Node* node;
        /// In virtual pixels.
        Rect clip;
        float alpha;
        float z;
        int sortingOrder;
        int sequence;
    };
    /// What one camera shows; the overlays come last, with none.
    struct Pass {
        Camera* camera;
        Affine view;
        std::size_t begin, end;
    };

    void collect(Of what);
    const std::vector<Pass>& passes() const { return passes_; }
    std::span<const Item> items(const Pass& pass) const { return {items_.data() + pass.begin, pass.end - pass.begin}; }
    static const std::vector<Graphic*>& graphicsOf(const Node& node) { return node.graphics_; }

private:
    void visit(Node& node, const Pass& pass, Item item, bool onCanvas);

    Of what_ = Of::Graphics;
    std::vector<Pass> passes_;
    std::vector<Item> items_;
};

} // namespace spellbough
