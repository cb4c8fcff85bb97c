#pragma once

#include "engine/scene/SceneLoader.h"

namespace spellbough {

/// The word game: the board, and the screens around it.
SceneRecipe wordScene();

} // namespace spellbough
