#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Sizes its node's active children alike and sets them out in rows from the top left, at the end of every frame.
/// With one column it is a list, with one row a strip.
class GridLayout : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Vec2 cellSize{100};
    Vec2 spacing{0};
    Padding padding;
    /// 0 for as many as fit the width.
    int columns = 0;
    /// Puts every child in one row.
    bool singleRow = false;
    /// Where the block of cells sits in the rectangle.
    Vec2 alignment = anchor::topLeft;
    /// Makes the node as high as its rows (as wide, for a single row), as the content of a ScrollView needs.
    bool fitsContent = false;

    /// Places the children now, for code that needs their positions in this frame.
    void arrange();

private:
    void onStart() override { arrange(); }
    void onLateUpdate(float /*dt*/) override { arrange(); }
};

} // namespace spellbough
