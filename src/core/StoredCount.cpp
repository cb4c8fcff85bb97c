/*
 * Reads and changes whole-number counts in local storage, holding each result between 0 and the
 * largest int.
 */
#include "core/StoredCount.h"

#include "core/StStorageLocal.h"

#include <algorithm>
#include <limits>

namespace spellbough::storedCount {

int get(std::string_view key) {
    return std::max(StStorageLocal::GetInt(key), 0);
}

int add(std::string_view key, int amount) {
    // Summed in 64 bits: 2147483647 + 1 clamps back to 2147483647 instead of overflowing.
    const std::int64_t sum = std::int64_t{get(key)} + amount;
    const auto count = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    StStorageLocal::SetInt(key, count);
    return count;
}

} // namespace spellbough::storedCount
