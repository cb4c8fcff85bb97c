/*
 * Compares calendar dates and not elapsed hours, so a time stored at 23:59 belongs to another day
 * two minutes later.
 */
#include "menus/NewDay.h"

#include "core/StStorageLocal.h"
#include "engine/Engine.h"

namespace spellbough {

bool isNewDaySince(std::string_view key) {
    return dateOf(StStorageLocal::GetTimeDaily(key)) != engine().clock().today();
}

bool isLaterDayThan(std::string_view key) {
    return engine().clock().today() > dateOf(StStorageLocal::GetTimeDaily(key));
}

} // namespace spellbough
