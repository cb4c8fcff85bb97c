#pragma once

#include "treegame/UITreeController.h"

namespace spellbough {

/// Adds the popup that lists what a visit to the tree has brought, and hands it to the display.
void buildVisitPopup(Node& canvas, UITreeController& display);

} // namespace spellbough
