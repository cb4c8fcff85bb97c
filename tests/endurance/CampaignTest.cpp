/*
 * Plays long games through ScriptedPlayer, from an empty data folder, to show that a new player
 * can win level after level and that the save stays small. Each test repeats one step: play until
 * the level's status is Complete, then check. The first also moves the clock on, counts the popups
 * that were pressed, and compares the account before and after a restart. The second measures the
 * save's files after each level.
 */
#include "core/GameManager.h"
#include "endurance/ScriptedPlayer.h"
#include "endurance/Soundness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace spellbough {
namespace {

/// The sanitizer build stops once it is past the last of the one-time popups.
constexpr int levelsToWin = isSanitized ? 27 : levelCount;
constexpr int levelsADay = 20;

// Levels of one page share a group and page number, so the set counts that page once, as soon as
// one of its levels is no longer locked.
int pagesOpened() {
    std::set<std::pair<int, int>> pages;
    for (const GroupData& group : GameManager::currentDataLevel.ListGroup) {
        for (const LevelDataWord& level : group.ListLevel) {
            if (level.StatusLevel != StatusLevel::Lock) pages.emplace(group.IDGroup, level.IDPage);
        }
    }
    return static_cast<int>(pages.size());
}

// The player's ledger checks gold, hints, knowledge and the one level During after every move.
TEST(Campaign, ANewPlayerWinsEveryLevel) {
    // Declared before the driver and so destroyed after it, which keeps the folder in place while
    // the game still has its save open.
    const TempFolder dataFolder;
    Driver driver({.dataFolder = dataFolder.path()});
    ScriptedPlayer player(driver, 1, 0.1f);
    player.keepBooks();

    for (int level = 1; level <= levelsToWin; ++level) {
        SCOPED_TRACE(level);
        ASSERT_NO_THROW(
            player.playUntil([=] { return GameManager::findLevel(level)->StatusLevel == StatusLevel::Complete; }));
        // After levels 20, 40 and so on the clock jumps 24 hours, so that the daily gifts and
        // quests come round again during the run.
        if (level % levelsADay == 0) driver.moveClock(24 * 60 * 60);
    }
    // A count of zero means that the popup never came up or was never closed by its button, though
    // the levels were won all the same.
    for (const char* popup : {"_btnCloseLEvel5", "_btnCloseWordBonus", "_btnCloseHintChoose", "_btnCloseHintGreat",
                              "_btnClosePanelLevel12", "_btnClosePanelPiggyBank", "_btnClosepanelChallegne",
                              "CloseNorate", "_Claim", "CollectGift", "_btnPiggyBank", "closeAd"})
        EXPECT_GT(player.presses(popup), 0) << popup;
    // The first page is open from the start, so the player unlocks one page fewer than are open.
    EXPECT_EQ(player.pagesUnlocked(), pagesOpened() - 1);
    // The rest needs the last level to be won, which the shortened sanitizer run never reaches.
    if (levelsToWin < levelCount) return;

    player.playUntil([&] { return driver.shows("LEVEL 500 COMPLETE!"); });
    // Waits until the play button can be tapped, so that the account is taken after the last
    // level's closing screens and not in the middle of them.
    player.playUntil([&] { return driver.canTap("_btnPlay"); });
    const Account finished = Account::ofRunningGame();
    driver.restart();
    EXPECT_TRUE(Account::ofRunningGame().isRestartOf(finished));
    EXPECT_EQ(finished.levelsWon, levelCount);

    player.playUntil([&] { return driver.canSwipe(); });
    EXPECT_EQ(driver.level(), levelCount) << "Play offers the last level again";
    EXPECT_TRUE(finished.rewards.contains("main quest 0") && finished.rewards.contains("gift on tree 0: 0"));
    fmt::print("{} answers, {} bonus words, {} knowledge, {} gold\n", player.answersFound(), finished.bonusWords,
               finished.knowledge, finished.purse.at(TypeGift::Gold));
}

// The save's write-ahead log is folded back as play goes on, so that its files never take much more room than the save.
TEST(Campaign, TheSaveFilesStayNearTheSizeOfTheSaveOverALongGame) {
    constexpr int levels = 60;
    const TempFolder dataFolder;
    Driver driver({.dataFolder = dataFolder.path()});
    ScriptedPlayer player(driver, 1, 0.1f);
    // A missing file counts as 0 bytes, since the log and its index need not exist at every
    // moment. The error code keeps file_size from throwing.
    const auto sizeOf = [&](const char* file) {
        std::error_code missing;
        const auto size = std::filesystem::file_size(dataFolder.path() / file, missing);
        return missing ? 0 : size;
    };
    std::uintmax_t largest = 0;
    for (int level = 1; level <= levels; ++level) {
        ASSERT_NO_THROW(
            player.playUntil([=] { return GameManager::findLevel(level)->StatusLevel == StatusLevel::Complete; }));
        const std::uintmax_t files = sizeOf("save.db") + sizeOf("save.db-wal") + sizeOf("save.db-shm");
        // The sum includes save.db itself, so the log and its index together may take up as much
        // as the save: beside a save of 100 KB, at most another 100 KB.
        EXPECT_LE(files, 2 * sizeOf("save.db")) << "after level " << level;
        largest = std::max(largest, files);
    }
    fmt::print("the save's files took at most {} KB, save.db {} KB\n", largest / 1024, sizeOf("save.db") / 1024);
    // A small save would be worthless if folding the log back lost progress, so the last level
    // must still be complete after a restart.
    driver.restart();
    EXPECT_EQ(GameManager::findLevel(levels)->StatusLevel, StatusLevel::Complete);
}

} // namespace
} // namespace spellbough
