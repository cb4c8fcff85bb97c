#pragma once

#include "engine/render/Art.h"
#include "engine/scene/Node.h"
#include "treegame/ListTreeController.h"

namespace spellbough {

/// A small square portrait of one of the player's trees.
Art treePortrait(int IDTree);

/// Adds the tree picker as a tab on the canvas's left edge.
ListTreeController& buildTreePicker(Node& canvas);

} // namespace spellbough
