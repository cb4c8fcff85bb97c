#pragma once

#include <string_view>

namespace spellbough {

/// Whether the time stored under `key` is of another calendar date than today. A missing time is stored as now.
bool isNewDaySince(std::string_view key);
/// Whether today is a later calendar date than the time stored under `key`. After the clock has been put back, an
/// earlier date is no new day. A missing time is stored as now.
bool isLaterDayThan(std::string_view key);

} // namespace spellbough
