/*
 * Adds a hub of type Main, then builds the tree as its sibling and returns the tree's generator.
 */
#include "scenes/treegame/ShowTree.h"

#include "treegame/RewardController.h"

namespace spellbough {

TreeGenerator& buildShowTree(Node& parent, Vec2 position, const TreeOptions& options) {
    parent.addChild("hub").add<RewardController>(TypeTree::Main);
    return buildTreeGenerator(parent, position, options);
}

} // namespace spellbough
