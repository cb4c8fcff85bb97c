/*
 * Decides what the daily card pays and which word it shows. `rewardFor` looks a roll up in a fixed
 * table, while `beginDay` and `drawWord` change the player's record in memory and leave saving to
 * the caller.
 */
#include "menus/DailyCard.h"

#include "engine/platform/Random.h"
#include "toolkit/FuncStr.h"

#include <algorithm>

namespace spellbough::dailyCard {
namespace {

// `lastRoll` is the highest roll that still wins the prize; the band starts just above the
// previous entry's.
struct Prize {
    int lastRoll;
    TypeGift type;
    int count;
};

// Must stay sorted by `lastRoll` and end at `highestRoll`, since the search result is used without
// a check. A roll of 30 passes 25 and stops at 45, which pays 50 gold.
constexpr Prize prizes[] = {
    {5, TypeGift::HintPick, 1},        {15, TypeGift::HintRandom, 1}, {25, TypeGift::Gold, 75},
    {45, TypeGift::Gold, 50},          {65, TypeGift::Gold, 45},      {85, TypeGift::Gold, 35},
    {highestRoll, TypeGift::Gold, 25},
};

void startOver(DailyGiftGame& record) {
    record.CurrentDay = 1;
    for (GiftInDay& word : record.ListDailyGift) word.isCollect = false;
}

} // namespace

DailyGiftOneDay rewardFor(int roll) {
    const Prize& prize = *std::ranges::lower_bound(prizes, std::min(roll, highestRoll), {}, &Prize::lastRoll);
    return {.typeGift = prize.type, .Count = prize.count};
}

void beginDay(DailyGiftGame& record) {
    if (record.CurrentDay >= cycleLength) startOver(record);
}

GiftInDay drawWord(DailyGiftGame& record, Random& random) {
    if (record.ListDailyGift.empty()) return {};
    // Day 30 itself is still drawn here and moves the count to 31; only `beginDay` restarts at 30.
    if (record.CurrentDay > cycleLength || std::ranges::all_of(record.ListDailyGift, &GiftInDay::isCollect))
        startOver(record);

    std::vector<GiftInDay*> unseen;
    for (GiftInDay& word : record.ListDailyGift) {
        if (!word.isCollect) unseen.push_back(&word);
    }
    // There is at least one candidate, because a list with every word taken was reset above. The
    // pointer leads into the record, so the mark stays there.
    GiftInDay& drawn = *random.pick(unseen);
    drawn.isCollect = true;
    ++record.CurrentDay;
    return drawn;
}

std::string Upcast(std::string value) {
    if (value.empty()) return value;
    return FuncStr::upperCase(value.substr(0, 1)) + FuncStr::lowerCase(value.substr(1));
}

} // namespace spellbough::dailyCard
