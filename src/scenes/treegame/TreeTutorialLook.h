#pragma once

#include "treegame/TutorialTreeSetting.h"

namespace spellbough {

// Each of these is inactive until it is shown.

/// Adds the popup with the tutorial's three pages, turned by `pages`.
Node& buildTreeTutorial(Node& canvas, TreeTutorialPages& pages);
/// Adds the same pages as a replay that stands alone.
TutorialTreeSetting& buildTreeTutorialReplay(Node& canvas);
/// How far the slicing hint reaches down from the top of the screen, in canvas units.
constexpr float slicingHintBottom = 482;
/// Adds the hand that shows how to prune a tree that stands this high above the canvas's bottom edge.
Node& buildSlicingHint(Node& canvas, float crestHeight);

} // namespace spellbough
