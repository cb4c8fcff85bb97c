#pragma once

#include "ingame/LoadColorIngame.h"

namespace spellbough {

/// The theme of every page, in order, from themes/pages.json. Each `GOBg` is a landscape in the world, fitted to the
/// camera by a SetBackGroundFit.
const std::vector<LoadColorIngame::bgIngame>& pageThemes();

/// The backgrounds alone, for BackGroundController.
std::vector<Template> pageBackgrounds();

/// Any picture of art/scenery/ as such a background, in a template named after it.
Template sceneryBackground(const std::string& scenery);

/// The colour of each group of levels. White reads on all of them.
std::vector<Color> groupColors();

} // namespace spellbough
