#pragma once

#include "engine/scene/Component.h"

namespace spellbough {

/// Marks the root of what the tree scene is showing: a level, or one of the player's trees.
class GameLevelProperty : public Component {};

} // namespace spellbough
