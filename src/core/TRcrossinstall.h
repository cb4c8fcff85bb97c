#pragma once

#include "engine/scene/Component.h"

namespace spellbough {

/// Marks the place for promoting the maker's other games. It has no behaviour.
class TRcrossinstall final : public Component {};

} // namespace spellbough
