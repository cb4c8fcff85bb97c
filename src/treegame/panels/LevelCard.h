#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

struct LevelInitializeProperty;

/// Fills in what the level popup and the completion panel both show below "Panel/Content": the title, a time and a
/// number of slashes, and the mark of each star from `firstStar` on, counted from 0.
void fillLevelCard(Node& popup, const LevelInitializeProperty& level, float seconds, int slashes, int firstStar);

} // namespace spellbough
