#include "core/NewDay.h"

#include "core/StStorageLocal.h"
#include "engine/Engine.h"

namespace spellbough {

bool isLaterDay(LocalTime time) {
    return engine().clock().today() > dateOf(time);
}

bool isLaterDayThan(std::string_view key) {
    return isLaterDay(StStorageLocal::GetTimeDaily(key));
}

} // namespace spellbough
