#pragma once

#include "driver/Driver.h"

namespace spellbough {

/// Carries out one line of a playtest script and gives its answer. A failure of the game itself is thrown.
Json execute(Driver& driver, const std::string& line);

} // namespace spellbough
