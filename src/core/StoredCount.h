#pragma once

#include <string_view>

/// Counts that are stored as plain integers. Whatever the store holds, a count is never below 0 and never wraps round.
namespace spellbough::storedCount {

int get(std::string_view key);
/// Gives the new count.
int add(std::string_view key, int amount);

} // namespace spellbough::storedCount
