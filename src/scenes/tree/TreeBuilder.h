#pragma once

#include "tree/TreeGenerator.h"
#include "tree/slicing/SliceController.h"

namespace spellbough {

/// A species' number is the ID of the player's tree that wears it.
constexpr int treeSpeciesCount = 4;

struct TreeOptions {
    int species = 0;
    /// Without its own lights the tree needs the scene's: a grow light in order to branch, a tile light to bend
    /// toward, and an absorbable light of ID 0 wherever it is to flower.
    bool lights = true;
    /// A touch on the main menu sends a gust through the tree.
    bool tapGust = false;
    /// Winds act on the whole scene, so of several generators only one should bring its own.
    bool winds = true;
};

/// Adds a generator of one species, rooted at `position`, with the species' lights and winds, and the scene's
/// TotalLightController if it has none. Neither it nor `parent` should be scaled: frame the tree with the camera.
TreeGenerator& buildTreeGenerator(Node& parent, Vec2 position, const TreeOptions& options = {});

/// Adds the slicer with its trail, and a SliceDrag of order 0 that claims any finger from the touch router of this tag.
/// Add it after the trees, so that the trail is drawn over them.
SliceController& buildSlicer(Node& parent, const std::string& routerTag = {});

} // namespace spellbough
