#pragma once

#include "engine/platform/Clock.h"

#include <chrono>
#include <string_view>

namespace spellbough {

/// How far ahead of the clock a daily stamp may lie and still be taken as written by a clock that was right: a trip
/// across time zones explains about a day.
inline constexpr std::chrono::days aheadTrusted{2};

/// Whether a daily thing last stamped on the date `stamped` is due again on the date `today`. Every daily thing turns
/// to a new day by this one rule. A later date is a new day. An earlier date is none, so that a clock put back brings
/// no day round again, unless the stamp lies more than `aheadTrusted` ahead: only a wrong clock wrote that, and waiting
/// for its date would withhold the daily things for as long as that clock ran ahead.
bool isNewDaySince(std::chrono::year_month_day stamped, std::chrono::year_month_day today);
/// The same for a thing stamped at `time`, on the calendar clock's date.
bool isNewDaySince(LocalTime time);
/// The same for the time stored under `key`. A missing time is stored as now; one that cannot be read is long ago.
bool isNewDaySince(std::string_view key);

} // namespace spellbough
