#pragma once

#include <string_view>

namespace spellbough {

/// Whether the time stored under `key` is of another calendar date than today. A missing time is stored as now.
bool isNewDaySince(std::string_view key);

} // namespace spellbough
