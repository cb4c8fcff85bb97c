#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Adds the bonus-word panel, closed. The node carries ExtraController.
Node& buildBonusPanel(Node& parent, Color accent);

} // namespace spellbough
