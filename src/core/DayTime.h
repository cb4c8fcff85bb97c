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

    /// Whether `time` is of an earlier day than this stamp.
    bool isLastDay(const DayTime& time) const;

    std::string todayDate;   ///< "dd/MM/yyyy"
    std::int64_t todayTicks; ///< Not ticks: the day of the month.
};

} // namespace spellbough
