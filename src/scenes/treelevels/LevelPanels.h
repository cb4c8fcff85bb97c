#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

class GPC;
class LevelCompleteController;
class PausePanelController;
class SelectStarController;
struct LevelDesign;

// The popups of the tree levels. These three start inactive.

SelectStarController& buildLevelPopup(Node& canvas);
PausePanelController& buildPausePanel(Node& canvas, GPC& play, const LevelDesign& design);
LevelCompleteController& buildCompletionPanel(Node& canvas, GPC& play, int levelID);

/// "ShopCoin" and "ShopSeed".
Template coinShopTemplate();
Template seedShopTemplate();

} // namespace spellbough
