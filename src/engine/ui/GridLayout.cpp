/*
 * Lays the active children out in rows from the top left, giving each the same cell size. It
 * counts them, settles the cells per row, optionally resizes the area, then places the block by
 * alignment.
 */
#include "engine/ui/GridLayout.h"

namespace spellbough {

void GridLayout::arrange() {
    Node& area = node();
    int count = 0;
    for (int i = 0; i < area.childCount(); ++i) count += area.child(i).active() ? 1 : 0;

    const Vec2 pitch = cellSize + spacing;
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    int perRow = singleRow ? count : columns;
    if (perRow <= 0 && pitch.x > 0)
        perRow = static_cast<int>((area.size().x - margins.x + spacing.x + 0.001f) / pitch.x);
    perRow = std::max(perRow, 1);
    // Rounds up: 7 cells at 3 per row need 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 block = glm::max(Vec2(std::min(count, perRow), rows) * pitch - spacing, 0.f);

    if (fitsContent) {
        area.setSize(singleRow ? Vec2(block.x + margins.x, area.size().y) : Vec2(area.size().x, block.y + margins.y));
    }
    const Vec2 spare = area.size() - margins - block;
    const Vec2 corner{padding.left + spare.x * alignment.x, padding.top + spare.y * (1 - alignment.y)};
    for (int i = 0, placed = 0; i < area.childCount(); ++i) {
        Node& cell = area.child(i);
        if (!cell.active()) continue;
        const Vec2 at = corner + Vec2(placed % perRow, placed / perRow) * pitch;
        const Vec2 toPivot = Vec2(cell.pivot().x, 1 - cell.pivot().y) * cellSize;
        // Cell positions count downwards, hence the flipped y.
        cell.setAnchor(anchor::topLeft).setSizeDelta(cellSize).setAnchoredPosition((at + toPivot) * Vec2(1, -1));
        ++placed;
    }
}

} // namespace spellbough
