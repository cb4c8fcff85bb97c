/*
 * Works out the piggy bank's daily wait from two local times, and reads the times, coins and
 * introduction flag from the local store.
 */
#include "ingame/PiggyBank.h"

#include "board/WinSettlement.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"
#include "engine/Engine.h"

#include <algorithm>
#include <fmt/core.h>

namespace spellbough::piggyBank {

std::optional<Ticks> waitLeft(LocalTime lastPayout, LocalTime now) {
    constexpr std::chrono::days wait{1};
    // A payout exactly one day old still passes here and gives a wait of zero, not nullopt.
    if (lastPayout > now || lastPayout < now - wait) return std::nullopt;
    // At the very instant of a payout the wait has begun.
    return std::min<Ticks>(lastPayout + wait - now, wait - Ticks(1));
}

std::string countdownText(Ticks left) {
    const std::chrono::hh_mm_ss parts(left);
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

bool isIntroduced() {
    // The stored flag is true while the introduction is still to come, hence the negation.
    return !StStorageLocal::GetBool(storedKeys::piggyIntroduction);
}

int coins() {
    return std::clamp(StStorageLocal::GetInt(storedKeys::piggyCoins), 0, piggyCapacity);
}

std::optional<Ticks> waitLeft() {
    const LocalTime lastPayout = StStorageLocal::GetTimeDaily(storedKeys::piggyLastPayout);
    return waitLeft(lastPayout, engine().clock().now());
}

} // namespace spellbough::piggyBank
