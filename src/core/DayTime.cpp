/*
 * Stamps a calendar day as text and later reads the text back to compare days by the rule in
 * isNewDaySince. A stamp is fixed when it is made, so one kept past midnight still means the old
 * day.
 */
#include "core/DayTime.h"

#include "core/NewDay.h"
#include "engine/Engine.h"

#include <cstdio>
#include <fmt/core.h>

namespace spellbough {
namespace {

// What cannot be read gives no valid date.
std::chrono::year_month_day yearMonthDay(const std::string& date) {
    // Whatever sscanf cannot fill stays 0, and a day or month of 0 makes the date fail ok().
    int day = 0, month = 0, year = 0;
    std::sscanf(date.c_str(), "%2d/%2d/%4d", &day, &month, &year);
    return std::chrono::year{year} / month / day;
}

} // namespace

DayTime::DayTime() : DayTime(engine().clock().now()) {}

DayTime::DayTime(LocalTime time) {
    const std::chrono::year_month_day date = dateOf(time);
    // 5 March 2024 gives 5 here and "05/03/2024" below, the order that yearMonthDay reads.
    todayTicks = static_cast<unsigned>(date.day());
    todayDate = fmt::format("{:02}/{:02}/{:04}", todayTicks, static_cast<unsigned>(date.month()),
                            static_cast<int>(date.year()));
}

bool DayTime::isLastDay(const DayTime& time) const {
    const std::chrono::year_month_day stamped = yearMonthDay(time.todayDate);
    // A damaged stamp counts as long ago.
    return !stamped.ok() || isNewDaySince(stamped, yearMonthDay(todayDate));
}

} // namespace spellbough
