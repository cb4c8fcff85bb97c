/*
 * Checks which quests the main tab lists, when a quest can be claimed and when the dot calls for
 * attention. The quests are plain values made by quest(), so no game state is involved.
 */
#include "menus/QuestRules.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using enum TypeQuest;

ItemQuest quest(TypeQuest kind, int progress, int target, bool collected = false) {
    ItemQuest made;
    made.typeQuest = kind;
    made.CurrentQuest = progress;
    made.TagetQuest = target;
    made.isCollect = collected;
    return made;
}

TEST(QuestRules, TheMainTabShowsTheSmallestOpenTargetOfEachKind) {
    const std::vector quests{quest(FindBonusWord, 0, 5),      quest(ReachLevel, 0, 30), quest(ReachLevel, 0, 10, true),
                             quest(ReachLevel, 0, 20),        quest(ReachLevel, 0, 20), quest(LevelComplete, 0, 1),
                             quest(ComboAmazing, 3, 3, true), quest(ComboGreat, 0, 9)};
    // The result holds indexes, grouped by kind. Of the ReachLevel quests, 10 is collected and 30
    // is larger, so the first of the two 20s wins at index 3. The collected ComboAmazing and the
    // LevelComplete quest are left out.
    EXPECT_THAT(questRules::HidenQuestMain(quests), testing::ElementsAre(7, 3, 0));
}

TEST(QuestRules, ClaimComesAtTheTargetAndTheDotPastIt) {
    const struct {
        int progress, target;
        bool collected, claimable, dot;
    } cases[] = {{4, 5, false, false, false},
                 {5, 5, false, true, false},
                 {6, 5, false, true, true},
                 {6, 5, true, false, false},
                 {0, 0, false, false, false}};
    const ItemQuest open = quest(LevelComplete, 0, 1);
    // At 5/5 a quest can be claimed but shows no dot; at 6/5 it does both, and 0/0 does neither.
    for (const auto& [progress, target, collected, claimable, dot] : cases) {
        const ItemQuest tried = quest(ReachLevel, progress, target, collected);
        SCOPED_TRACE(testing::Message() << progress << "/" << target << " " << collected);
        EXPECT_EQ(questRules::isClaimable(tried), claimable);
        // `open` earns no dot itself, so the answer depends on `tried`, whichever of the two lists
        // holds it.
        EXPECT_EQ(questRules::wantsAttention({{tried}, {open}}), dot);
        EXPECT_EQ(questRules::wantsAttention({{}, {open, tried}}), dot);
    }
    // LevelComplete differs: at 1/1 it wants the dot although it is collected.
    EXPECT_TRUE(questRules::wantsAttention({{}, {quest(LevelComplete, 1, 1, true)}}));
}

} // namespace
} // namespace spellbough
