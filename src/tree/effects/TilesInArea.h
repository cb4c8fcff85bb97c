#pragma once

#include "engine/physics/Collider.h"
#include "tree/Tree.h"

namespace spellbough {

/// The tree's living tiles whose end lies in the area, depth first from the trunk. None when there is no area.
inline std::vector<BoughTile*> tilesInArea(const Tree& tree, const Collider* area) {
    return tree.getBoughTiles([area](const BoughTile& tile) {
        return area && tile.tileAlive && area->overlapPoint(tile.lossyEndPosition());
    });
}

} // namespace spellbough
