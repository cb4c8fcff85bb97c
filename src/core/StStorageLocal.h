#pragma once

#include "engine/platform/Clock.h"
#include "engine/platform/Store.h"

#include <optional>
#include <string>
#include <string_view>

namespace spellbough {

/// The game's view of the store: texts and flags enciphered, integers and times plain. Every write is on disk at once,
/// unless a transaction holds it back for the writes that belong with it:
///
///     const auto together = StStorageLocal::transaction();
class StStorageLocal {
public:
    static void SetString(std::string_view key, std::string_view value);
    /// Empty when missing; no value when the stored text cannot be deciphered.
    static std::optional<std::string> GetString(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key);

    static void SetBool(std::string_view key, bool value);
    /// A missing flag is true, so "not yet shown" needs no first-run write.
    static bool GetBool(std::string_view key);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static void SetTimeDaily(LocalTime time, std::string_view key);
    /// A missing time is set to now, and stored. One that cannot be read as a time of the years 1 to 9999 is the first
    /// moment of year 1 and stays as it is, so that whatever waits on it is due and stamps it afresh once dealt.
    static LocalTime GetTimeDaily(std::string_view key);
    /// The stored time, if there is one that can be read. Stores nothing.
    static std::optional<LocalTime> findTime(std::string_view key);

    /// The music, sound and notification switches: plain 0 for on and 1 for off, so a missing one is on.
    static void setSwitch(std::string_view key, bool on);
    static bool getSwitch(std::string_view key);

    [[nodiscard]] static Transaction transaction();
};

} // namespace spellbough
