#pragma once

#include "board/ComboController.h"
#include "board/GameController.h"

namespace spellbough {

struct Wheel {
    /// The disc, and the holder of the tiles. Each has an Animator with "Show" and "Hide".
    Node& disc;
    Node& tiles;
    Image& surface;
};

/// Adds the wheel with its swipe line to `playArea`, which must fill the canvas.
Wheel buildWheel(Node& playArea, Vec2 position, GameController& level, ComboController& combo);

} // namespace spellbough
