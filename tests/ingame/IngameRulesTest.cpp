/*
 * Checks three pure rules with tables of cases: which hints a level offers, how a group and page
 * become one index, and how long the piggy bank still waits. The first two read a small made-up
 * set of levels, built anew for each case, so no scene or stored game is involved.
 */
#include "ingame/AnimationController.h"
#include "ingame/PageIndex.h"
#include "ingame/PiggyBank.h"

#include <gtest/gtest.h>

namespace spellbough {
namespace {

using namespace std::chrono_literals;

/// Thirty levels in two groups, of three and four pages, complete up to `newest`.
DataLevelGame levelsWithNewest(int newest) {
    DataLevelGame levels{{{1, "FIELD", {}, 3}, {2, "GROVE", {}, 4}}};
    for (int id = 1; id <= 30; ++id) {
        LevelDataWord& level = levels.ListGroup[id <= 15 ? 0 : 1].ListLevel.emplace_back();
        level.IDLevel = id;
        // Pages count from 1 and rely on integer division. Levels 1 to 5 give page 1 and level 15
        // gives (15 + 4) / 5 = 3; in the second group level 16 gives 4 / 4 = 1 and level 30 gives
        // 18 / 4 = 4.
        level.IDPage = id <= 15 ? (id + 4) / 5 : (id - 12) / 4;
        // With a newest level of 31 all thirty are complete and none is in progress.
        level.StatusLevel = id < newest    ? StatusLevel::Complete
                            : id == newest ? StatusLevel::During
                                           : StatusLevel::Lock;
    }
    return levels;
}

// The hints start at levels 8 and 18. Level 18 offers both when played, but a replay of level 3
// offers the second only once the newest level is 19, and carries no tutorial.
TEST(HintsOffered, FollowTheLevelOrForAnEarlyReplayTheNewestLevel) {
    using enum HintOffer::Tutorial;
    const struct {
        int level, newest;
        HintOffer offer;
    } cases[] = {
        {7, 7, {false, false, None}},  {8, 8, {true, false, Pick}},  {17, 17, {true, false, Pick}},
        {18, 18, {true, true, Great}}, {9, 25, {true, false, Pick}}, {3, 7, {false, false, None}},
        {3, 8, {true, false, None}},   {3, 18, {true, false, None}}, {3, 19, {true, true, None}},
        {3, 31, {true, true, None}},
    };
    for (const auto& [level, newest, offer] : cases)
        EXPECT_EQ(hintsOffered(level, 8, 18, levelsWithNewest(newest)), offer) << level << " of " << newest;
}

TEST(GlobalPageIndex, CountsThePagesOfEarlierGroupsAndStaysInRange) {
    // Group 1, page 1 comes after the three pages of group 0, so 3 + 1 = 4. A page beyond its
    // group falls back to 2 in group 1 and 0 in group 0, a group past the end gives the last
    // index, 6, and a negative one gives 0.
    const struct {
        int group, page;
        std::size_t index;
    } cases[] = {{0, 0, 0}, {0, 2, 2}, {1, 1, 4}, {1, 3, 6}, {1, 9, 2}, {0, 9, 0}, {2, 3, 6}, {-1, 0, 0}};
    for (const auto& [group, page, index] : cases)
        EXPECT_EQ(globalPageIndex(levelsWithNewest(1), group, page), index) << group << ", " << page;
}

TEST(PiggyBank, CountsDownADayAndIsDueAfterItOrWhenTheClockWasSetBack) {
    const LocalTime paid = ManualClock().now();
    // After 22:57:57 of the day 1:02:03 is left. The display starts at 23:59:59 rather than
    // 24:00:00, and exactly one day still shows zeros; a second later the wait is over.
    const struct {
        std::chrono::seconds since;
        const char* shown;
    } cases[] = {{0s, "23:59:59"},  {22h + 57min + 57s, "01:02:03"},
                 {24h, "00:00:00"}, {24h + 1s, "due"},
                 {24h * 31, "due"}, {-1s, "due"}};
    for (const auto& [since, shown] : cases) {
        const auto left = piggyBank::waitLeft(paid, paid + since);
        EXPECT_EQ(left ? piggyBank::countdownText(*left) : "due", shown) << since.count();
    }
}

} // namespace
} // namespace spellbough
