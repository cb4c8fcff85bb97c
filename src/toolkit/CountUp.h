#pragma once

#include "engine/anim/Tween.h"

namespace spellbough {

/// Counts in whole numbers, evenly and in real time, for as long as `owner` lives. The first number shows at once.
Tween& countUp(Object& owner, int from, int to, float seconds, std::function<void(int)> show);

} // namespace spellbough
