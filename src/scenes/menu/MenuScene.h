#pragma once

#include "engine/scene/SceneLoader.h"

namespace spellbough {

/// The main screen with its tree, the level browser and every panel that opens from them.
SceneRecipe menuScene();

} // namespace spellbough
