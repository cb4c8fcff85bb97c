#pragma once

#include "core/Records.h"

namespace spellbough {
class Random;
}

/// The rules of the daily lucky card: what it pays and which word it shows.
namespace spellbough::dailyCard {

/// The value of `CurrentDay` at which a new day starts the words over.
constexpr int cycleLength = 30;
constexpr int highestRoll = 100;
/// The press of Like, counted over all runs, that is answered with a thank-you.
constexpr int thankedLike = 2;

/// `roll` runs from 1 to highestRoll.
DailyGiftOneDay rewardFor(int roll);

/// Starts the words over if their cycle has run its length.
void beginDay(DailyGiftGame& record);

/// Takes one of the words that this cycle has not shown, and counts the day. A cycle that is used up starts over.
/// A record without any words gives an empty one.
GiftInDay drawWord(DailyGiftGame& record, Random& random);

/// "MEADOW" as "Meadow".
std::string Upcast(std::string value);

} // namespace spellbough::dailyCard
