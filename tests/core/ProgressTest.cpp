/*
 * Checks the progress functions on small hand-made records: stored levels merged into content,
 * quest counting, daily draws, tree gifts and rewards. Several tests compare whole records, so a
 * change to a field that should have stayed as it was fails too. The random tests use a fixed seed
 * to stay repeatable.
 */
#include "core/Progress.h"

#include "engine/platform/Random.h"

#include <gmock/gmock.h>
#include <set>

namespace spellbough {
namespace {

/// One letter for each level (Lock, During, Complete), with a blank between groups.
DataLevelGame levelsOf(std::string_view statuses) {
    // Starts with one empty group, so "" means a group without levels rather than no groups.
    DataLevelGame levels{{GroupData{}}};
    // A letter's position in "LDC" is its status value: L is 0, D is 1, C is 2.
    for (const char letter : statuses) {
        if (letter == ' ')
            levels.ListGroup.emplace_back();
        else
            levels.ListGroup.back().ListLevel.push_back(
                {.StatusLevel = static_cast<StatusLevel>(std::string_view("LDC").find(letter))});
    }
    return levels;
}

TEST(Progress, MergingKeepsStatusesByPositionAndOpensNewLevels) {
    // Content has three levels and two. Stored "CC" becomes "CCD LL": the level after the finished
    // ones opens. "CC CD" becomes "CCL CD", because a level is already open further on, and "CCCC
    // CCD L" loses whatever has no place in the content.
    const std::pair<const char*, const char*> storedAndMerged[] = {
        {"", "DLL LL"},      {"CCD LL", "CCD LL"}, {"CCC", "CCC DL"},        {"CC", "CCD LL"},
        {"CC CD", "CCL CD"}, {"CC C", "CCL CD"},   {"CCCC CCD L", "CCC CC"}, {"CCC CC", "CCC CC"},
    };
    for (const auto& [stored, merged] : storedAndMerged) {
        DataLevelGame content = levelsOf("LLL LL");
        progress::mergeLevels(content, levelsOf(stored));
        EXPECT_EQ(content, levelsOf(merged)) << stored;
    }
}

TEST(Progress, QuestEventsCountOnceForEachOpenQuestOfTheirType) {
    using enum TypeQuest;
    // This quest already stands at 1 of 1 and still goes to 2, so reaching the target does not
    // stop the count. The collected quest of the same type keeps its value.
    const ItemQuest open{.TagetQuest = 1, .CurrentQuest = 1, .typeQuest = FindBonusWord};
    DataQuest quests{{open, {.isCollect = true, .typeQuest = FindBonusWord}, {.typeQuest = ComboGood}}, {open}};
    DataQuest expected = quests;
    expected.ListQuestMain[0].CurrentQuest = expected.ListQuestDaily[0].CurrentQuest = 2;
    for (const TypeQuest type : {FindBonusWord, ComboGood, ReachLevel}) progress::countQuestEvent(quests, type);
    EXPECT_EQ(quests, expected);
}

TEST(Progress, DailyQuestsAreDrawnFromThePoolWithReplacement) {
    Random random(1);
    // A nonzero isQuestMain puts a row in the daily pool, and zero makes it a main quest. The pool
    // here holds only row 2, so three draws give it three times.
    const DataQuest quests = progress::newQuests({{.ID = 1}, {.ID = 2, .isQuestMain = 5}, {.ID = 3}}, 3, random);
    EXPECT_EQ(quests.ListQuestMain, (std::vector<ItemQuest>{{1}, {3}}));
    EXPECT_EQ(quests.ListQuestDaily, (std::vector<ItemQuest>{{2}, {2}, {2}}));
    EXPECT_TRUE(progress::newQuests({{.ID = 1}}, 3, random).ListQuestDaily.empty());
}

TEST(Progress, ADayDrawsDifferentDailyQuestsAndNoMoreThanThereAre) {
    std::vector<QuestRoot> rows(6);
    for (int id = 0; id < 6; ++id) {
        rows[id].ID = id;
        // Rows 2 to 5 form the daily pool, and rows 0 and 1 must never be drawn.
        rows[id].isQuestMain = id >= 2;
    }
    Random random(1);
    std::set<int> everDrawn;
    for (int day = 0; day < 20; ++day) {
        std::set<int> drawn;
        for (const ItemQuest& daily : progress::drawDaily(rows, 3, random)) drawn.insert(daily.ID);
        // The set drops duplicates, so a size of three proves three different quests. This check
        // has to precede merge(), which moves elements out of drawn.
        EXPECT_EQ(drawn.size(), 3U);
        everDrawn.merge(drawn);
    }
    EXPECT_THAT(everDrawn, testing::ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(progress::drawDaily(rows, 9, random).size(), 4U);
}

TEST(Progress, RolledGiftsHangNearAndFarAndUseEveryPrize) {
    using testing::Ge, testing::Le;
    Random random(1);
    ListTree trees = progress::newTrees(random);
    // Collects the distinct pairs of type and value for each tree. Thirty rolls of seven gifts
    // give every prize a chance to turn up, so the set sizes at the end are the numbers of prizes.
    std::set<std::pair<TypeGift, int>> prizes[ListTree::treeCount];
    for (int roll = 0; roll < 30; ++roll) {
        progress::rollGifts(trees, random);
        for (const DataTree& tree : trees.ListDataTree) {
            ASSERT_EQ(tree.ListGift.size(), 7U);
            for (const GiftTree& gift : tree.ListGift) {
                // The first two gifts of a tree hang in a narrower, lower area than the other
                // five.
                const bool near = gift.ID < 2;
                EXPECT_LE(std::abs(gift.PotisionX), near ? 1.7f : 5);
                EXPECT_THAT(gift.PotisionY, testing::AllOf(Ge(near ? 0.3f : 1.5f), Le(near ? 1.7f : 7.5f)));
                prizes[tree.IDTree].emplace(gift.typeGift, gift.Value);
            }
        }
    }
    using testing::SizeIs;
    EXPECT_THAT(prizes, testing::ElementsAre(SizeIs(4), SizeIs(5), SizeIs(6), SizeIs(6)));
}

TEST(Progress, EachRewardGoesToItsOwnCounter) {
    UserData player;
    // Each type gets its own amount, 10 for type 0 up to 16 for type 6, so a reward booked to the
    // wrong counter shows.
    for (int type = 0; type <= highestValue(TypeGift{}); ++type)
        progress::addReward(player, static_cast<TypeGift>(type), 10 + type);
    EXPECT_EQ(player, (UserData{10, 0, 0, 12, 13, 15, 11, 14, 16}));
    // Gold already holds 10, so a plain addition would exceed the range of int; the total must
    // stay positive.
    progress::addReward(player, TypeGift::Gold, std::numeric_limits<int>::max());
    EXPECT_GT(player.Gold, 0);
}

} // namespace
} // namespace spellbough
