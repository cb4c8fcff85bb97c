/*
 * Turns local times into dates and text and back, and provides a system clock and one moved by
 * hand. A time is split with floor into its day and the rest since midnight, so times before 1970
 * fall on the right day too.
 */
#include "engine/platform/Clock.h"

#include <cstdio>
#include <ctime>
#include <fmt/core.h>

namespace spellbough {

using namespace std::chrono;

year_month_day dateOf(LocalTime time) {
    return year_month_day{floor<days>(time)};
}

LocalTime addMonths(LocalTime time, int count) {
    year_month_day date = dateOf(time) + months{count};
    // 31 January plus one month gives 31 February, which is not a date and becomes the 28th or
    // 29th.
    if (!date.ok()) date = date.year() / date.month() / last;
    return local_days{date} + (time - floor<days>(time));
}

std::optional<LocalTime> parseLocalTime(std::string_view text) {
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char extra = 0;
    // The last %c matches only if something follows the seconds, which makes the count 7.
    if (std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%c", &y, &mo, &d, &h, &mi, &s, &extra) != 6)
        return std::nullopt;
    const year_month_day date{year{static_cast<int>(y)}, month{mo}, day{d}};
    // %u accepts a minus sign and wraps, so y can exceed four digits.
    if (y > 9999 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

std::string formatLocalTime(LocalTime time) {
    const year_month_day date = dateOf(time);
    const hh_mm_ss clock{floor<seconds>(time) - floor<days>(time)};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

LocalTime SystemClock::now() const {
    const auto utc = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    // tm_gmtoff is the offset from UTC at this very moment, summer time included.
    return LocalTime{floor<Ticks>(utc.time_since_epoch()) + seconds{local.tm_gmtoff}};
}

ManualClock::ManualClock() : time(local_days{2026y / March / 5} + 10h) {}

void ManualClock::advance(double seconds) {
    time += round<Ticks>(duration<double>{seconds});
}

} // namespace spellbough
