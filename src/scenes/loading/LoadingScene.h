#pragma once

#include "engine/scene/SceneLoader.h"
#include "services/Services.h"

namespace spellbough {

/// The start-up scene: the long-lived objects, and the logo over a bar that a sprout rides along.
SceneRecipe loadingScene(Services services);

} // namespace spellbough
