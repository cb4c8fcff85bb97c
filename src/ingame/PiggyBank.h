#pragma once

#include "engine/platform/Clock.h"

#include <string>

/// The piggy bank's rules, and what the store holds of it. It pays out once a day.
namespace spellbough::piggyBank {

/// How long until the next payout; nothing when it is due. A last payout that lies in the future makes it due too.
std::optional<Ticks> waitLeft(LocalTime lastPayout, LocalTime now);
/// As "01:02:03".
std::string countdownText(Ticks left);

bool isIntroduced();
/// What it would pay now.
int coins();
std::optional<Ticks> waitLeft();

} // namespace spellbough::piggyBank
