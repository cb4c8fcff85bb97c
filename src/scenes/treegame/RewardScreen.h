#pragma once

namespace spellbough {

class GPC;
class Node;

/// Fills the tree scene with the player's tree, its gifts and its display. The scene needs its main camera first.
void buildRewardScreen(Node& root, GPC& play);

} // namespace spellbough
