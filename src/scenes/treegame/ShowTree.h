#pragma once

#include "scenes/tree/TreeBuilder.h"

namespace spellbough {

/// Adds a tree that is only there to be looked at, as on the menu: it grows to full size under a hub that grants
/// nothing and touches no record.
TreeGenerator& buildShowTree(Node& parent, Vec2 position, const TreeOptions& options = {});

} // namespace spellbough
