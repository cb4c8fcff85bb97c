#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Marks a node as a page of a ScrollSnapScroll.
class LayoutElement : public Component {};

} // namespace spellbough
