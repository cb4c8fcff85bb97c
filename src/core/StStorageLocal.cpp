/*
 * Wraps the engine's store, passing texts and flags through Security and leaving integers,
 * switches and times readable. Reads tell a missing entry from a damaged one, because the two lead
 * to different results.
 */
#include "core/StStorageLocal.h"

#include "core/Security.h"
#include "engine/Engine.h"

#include <charconv>

namespace spellbough {
namespace {

// Stored times count from the first midnight of year 1.
constexpr LocalTime firstTime = std::chrono::local_days{std::chrono::year{1} / 1 / 1};
// An exclusive bound: the last accepted moment is the final tick of year 9999.
constexpr LocalTime endOfTime = std::chrono::local_days{std::chrono::year{10'000} / 1 / 1};

// As with the switches, 0 stands for true and 1 for false.
constexpr std::string_view storedTrue = "0";
constexpr std::string_view storedFalse = "1";

Store& store() {
    return engine().store();
}

} // namespace

Transaction StStorageLocal::transaction() {
    return Transaction(store());
}

void StStorageLocal::SetString(std::string_view key, std::string_view value) {
    // If enciphering fails, nothing is written and the earlier value stays.
    if (const auto enciphered = Security::Encrypt(value)) store().setString(key, *enciphered);
}

std::optional<std::string> StStorageLocal::GetString(std::string_view key) {
    const std::string stored = store().getString(key);
    return stored.empty() ? stored : Security::Decrypt(stored);
}

void StStorageLocal::SetInt(std::string_view key, int value) {
    store().setInt(key, value);
}

int StStorageLocal::GetInt(std::string_view key) {
    return store().getInt(key);
}

void StStorageLocal::SetBool(std::string_view key, bool value) {
    SetString(key, value ? storedTrue : storedFalse);
}

bool StStorageLocal::GetBool(std::string_view key) {
    const std::string stored = store().getString(key);
    // The raw text is tested because GetString would return a missing entry as an empty text,
    // which is not storedTrue. A flag that cannot be deciphered compares unequal and reads as
    // false.
    return stored.empty() || Security::Decrypt(stored) == storedTrue;
}

bool StStorageLocal::HasKey(std::string_view key) {
    return store().has(key);
}

void StStorageLocal::DeleteKey(std::string_view key) {
    store().remove(key);
}

void StStorageLocal::SetTimeDaily(LocalTime time, std::string_view key) {
    store().setString(key, std::to_string((time - firstTime).count()));
}

std::optional<LocalTime> StStorageLocal::findTime(std::string_view key) {
    const std::string text = store().getString(key);
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // The range is checked before the addition below, so an extreme count cannot overflow it. A
    // missing entry has already failed the parse as empty text.
    if (ticks < 0 || Ticks{ticks} >= endOfTime - firstTime) return std::nullopt;
    return firstTime + Ticks{ticks};
}

LocalTime StStorageLocal::GetTimeDaily(std::string_view key) {
    if (const auto stored = findTime(key)) return *stored;
    // findTime gives no value for both missing and unreadable entries; HasKey separates them, so
    // that only a missing one is stamped with the present time.
    if (HasKey(key)) return firstTime;
    const LocalTime time = engine().clock().now();
    SetTimeDaily(time, key);
    return time;
}

void StStorageLocal::setSwitch(std::string_view key, bool on) {
    SetInt(key, on ? 0 : 1);
}

bool StStorageLocal::getSwitch(std::string_view key) {
    return GetInt(key) == 0;
}

} // namespace spellbough
