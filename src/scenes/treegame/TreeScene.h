#pragma once

#include "engine/scene/SceneLoader.h"

namespace spellbough {

/// The scene that shows the player's tree, or plays a tree level.
SceneRecipe treeScene();

} // namespace spellbough
