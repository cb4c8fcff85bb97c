/*
 * Checks the rules that decide which groups, pages and levels are open, where the play button
 * sends the cursor, how tabs are labelled and when a rating may be asked for. The level data is
 * made by levelsAt from the level reached. The cursor and rating tests also change GameManager's
 * state and so run on the CoreTest fixture.
 */
#include "menus/MenuRules.h"

#include "core/StoredKeys.h"
#include "support/CoreTest.h"

namespace spellbough {
namespace {

using enum StatusLevel;

/// Three groups of two pages of two levels. Past 12, everything is complete.
DataLevelGame levelsAt(int reached) {
    DataLevelGame levels;
    for (int id = 1; id <= 12; ++id) {
        // Levels 1, 5 and 9 open groups 1, 2 and 3.
        if (id % 4 == 1) levels.ListGroup.push_back({id / 4 + 1, "", {}, 2});
        LevelDataWord& level = levels.ListGroup.back().ListLevel.emplace_back();
        level.IDLevel = id;
        // Pages count from 1 within a group: level 6 gives 5 % 4 / 2 + 1 = 1, and level 7 gives 2.
        level.IDPage = (id - 1) % 4 / 2 + 1;
        level.StatusLevel = id < reached ? Complete : id == reached ? During : Lock;
    }
    return levels;
}

TEST(MenuRules, GroupsAndPagesOpenUpToTheLevelReached) {
    const struct {
        int reached, named;
        /// A letter for each page: Complete, During or Lock.
        std::string pages;
    } cases[] = {{1, 1, "DLLLLL"}, {4, 4, "CDLLLL"}, {5, 5, "CCDLLL"}, {12, 12, "CCCCCD"}, {13, 12, "CCCCCD"}};
    // With 4 reached, levels 1 and 2 complete the first page and 4 is under way on the second,
    // hence "CD" and then locked pages.
    for (const auto& [reached, named, expected] : cases) {
        const DataLevelGame levels = levelsAt(reached);
        std::string pages;
        for (int i = 0; i < 6; ++i) {
            // Groups and pages are passed as indexes from 0, unlike the ids in the data.
            const StatusLevel status = menuRules::pageStatus(menuRules::groupStatus(levels, i / 2), i % 2,
                                                             menuRules::frontierPage(levels, i / 2));
            // Relies on Lock, During and Complete having the values 0, 1 and 2.
            pages += "LDC"[static_cast<int>(status)];
        }
        EXPECT_EQ(pages, expected) << reached;
        EXPECT_EQ(menuRules::frontierLevel(levels), named);
        // Index 3 is past the last group and must read as locked.
        EXPECT_EQ(menuRules::groupStatus(levels, 3), Lock);
    }
}

TEST(MenuRules, TabsShowFiveCapitalsAtMost) {
    EXPECT_EQ(menuRules::tabLabel("Sea"), "SEA");
    EXPECT_EQ(menuRules::tabLabel("Mountains"), "MOUNT");
    // The first five characters would end in a space, which the label must not show.
    EXPECT_EQ(menuRules::tabLabel("High Pass"), "HIGH");
}

using MenuCursor = CoreTest;

TEST_F(MenuCursor, PlayIgnoresWhereTheBrowserLeftIt) {
    const auto cursorAfterPlay = [](int reached) {
        GameManager::currentDataLevel = levelsAt(reached);
        // Parks the cursor on level 1, so a result of 7 cannot be left over from before.
        GameManager::moveCursorTo(1);
        menuRules::moveCursorToLevelToPlay();
        return std::tuple(GameManager::currentIDMap, GameManager::currentIDGroup, GameManager::currentIDPage);
    };
    // Level 7 is on the second page of the second group, both counted from 0.
    EXPECT_EQ(cursorAfterPlay(7), std::tuple(7, 1, 1));
    EXPECT_EQ(cursorAfterPlay(13), std::tuple(12, 2, 0));
}

TEST_F(MenuCursor, RatingIsAskedFromLevelFifteenOnceARunUntilRefused) {
    GameManager::currentIDMap = 14;
    EXPECT_FALSE(menuRules::mayAskForRating());
    GameManager::currentIDMap = 15;
    EXPECT_TRUE(menuRules::mayAskForRating());
    GameManager::instance->CountShowRate = 1;
    EXPECT_FALSE(menuRules::mayAskForRating());
    // Back to 0, so the last refusal can come from the stored flag alone.
    GameManager::instance->CountShowRate = 0;
    StStorageLocal::SetBool(storedKeys::ratePrompt, false);
    EXPECT_FALSE(menuRules::mayAskForRating());
}

} // namespace
} // namespace spellbough
