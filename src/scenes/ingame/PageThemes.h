#pragma once

#include "ingame/LoadColorIngame.h"

namespace spellbough {

/// The theme of every page, in order, from themes/pages.json. Each `GOBg` is a landscape in the world, fitted to the
/// camera by a SetBackGroundFit.
const std::vector<LoadColorIngame::bgIngame>& pageThemes();

/// The backgrounds alone, for BackGroundController. Each template is named after its picture in art/scenery/.
std::vector<Template> pageBackgrounds();

/// The colour of each group of levels. White reads on all of them.
std::vector<Color> groupColors();

} // namespace spellbough
