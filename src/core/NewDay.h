#pragma once

#include "engine/platform/Clock.h"

#include <string_view>

namespace spellbough {

/// Whether today is a later calendar date than that of `time`. Every daily thing turns to a new day by this one rule,
/// so that a clock put back brings no day round again: an earlier date is no new day.
bool isLaterDay(LocalTime time);
/// The same for the time stored under `key`. A missing time is stored as now.
bool isLaterDayThan(std::string_view key);

} // namespace spellbough
