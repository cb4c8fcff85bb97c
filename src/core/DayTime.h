#pragma once

#include "engine/platform/Clock.h"

#include <cstdint>
#include <string>

namespace spellbough {

/// A stamp of one calendar day.
struct DayTime {
    /// Today.
    DayTime();
    explicit DayTime(LocalTime time);

    /// Whether what was stamped `time` is due again on this stamp's day, by the rule of every daily thing.
    bool isLastDay(const DayTime& time) const;

    std::string todayDate;   ///< "dd/MM/yyyy"
    std::int64_t todayTicks; ///< Not ticks: the day of the month.
};

} // namespace spellbough
