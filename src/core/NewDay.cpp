/*
 * The three overloads lead to one comparison of dates: a key gives its stored time, and a time
 * gives its date.
 */
#include "core/NewDay.h"

#include "core/StStorageLocal.h"
#include "engine/Engine.h"

namespace spellbough {

bool isNewDaySince(std::chrono::year_month_day stamped, std::chrono::year_month_day today) {
    const std::chrono::sys_days from{stamped}, to{today};
    // With a stamp of the 10th, the 11th gives true, the 10th, 9th and 8th give false, and the 7th
    // gives true.
    return to > from || from - to > aheadTrusted;
}

bool isNewDaySince(LocalTime time) {
    return isNewDaySince(dateOf(time), engine().clock().today());
}

bool isNewDaySince(std::string_view key) {
    return isNewDaySince(StStorageLocal::GetTimeDaily(key));
}

} // namespace spellbough
