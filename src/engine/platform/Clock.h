#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spellbough {

/// The unit in which times are stored: 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// What the player's wall clock and calendar show.
using LocalTime = std::chrono::local_time<Ticks>;

/// The calendar date of a time. Dates compare with == and <.
std::chrono::year_month_day dateOf(LocalTime time);

/// The same time of day some calendar months away; the 31st becomes the last day of a shorter month.
LocalTime addMonths(LocalTime time, int count);

/// Reads "2026-03-05T10:00:00".
std::optional<LocalTime> parseLocalTime(std::string_view text);

/// Writes the same form.
std::string formatLocalTime(LocalTime time);

/// The calendar clock, which tells when a new day begins. Frames are timed by the engine, not by this.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
    std::chrono::year_month_day today() const { return dateOf(now()); }
};

class SystemClock final : public Clock {
public:
    LocalTime now() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    /// Starts at 2026-03-05T10:00:00.
    ManualClock();
    explicit ManualClock(LocalTime start) : time(start) {}

    LocalTime now() const override { return time; }
    void set(LocalTime to) { time = to; }
    void advance(double seconds);

private:
    LocalTime time;
};

} // namespace spellbough
