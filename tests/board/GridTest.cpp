/*
 * Plays whole levels on the real board and checks what is shown, what is stored, and when. Many
 * tests save a half-finished level first, enter it, and then swipe, take a hint, or kill the game
 * at an awkward moment. A new word is worth its place in the current streak, so three in a row
 * earn 1 + 2 + 3.
 */
#include "BoardTest.h"

namespace spellbough {
namespace {

using GridTest = BoardTest;
using HintTest = BoardTest;
using WinTest = BoardTest;

const std::vector<ArrayWord> topRow{{0, 0}, {0, 1}, {0, 2}, {0, 3}};
// Seven of the crossword's eight cells. The missing S belongs to both STAR and SAT, so revealing
// it completes two words and the level.
const std::vector<ArrayWord> allButTopLeft{{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 3}, {2, 0}, {2, 3}};

StatusLevel storedStatus(int id) {
    // Read from storage and not from memory, so a status that was changed but not saved fails the
    // test.
    const auto levels = recordFromJson<DataLevelGame>(*StStorageLocal::GetString(GameManager::stDataLevel));
    for (const GroupData& group : levels.ListGroup) {
        for (const LevelDataWord& level : group.ListLevel) {
            if (level.IDLevel == id) return level.StatusLevel;
        }
    }
    throw std::out_of_range("no such level");
}

TEST_F(GridTest, EnteringPointsTheWholeCursorAtTheLevel) {
    // Stale values, which entering a level has to overwrite.
    GameManager::currentIDGroup = 7;
    GameManager::currentIDPage = 40;
    enter(650, 0);
    // Numbers outside the range are clamped: 650 opens the last level, 500, and 0 opens level 1.
    // Group and page count from 0, unlike the IDPage of a record.
    EXPECT_EQ(level().currentData.Level, 500);
    EXPECT_EQ(GameManager::currentIDGroup, 6);
    EXPECT_EQ(GameManager::currentIDPage, GameManager::findLevel(500)->IDPage - 1);
    enter(0, 0);
    EXPECT_EQ(level().currentData.Level, 1);
    EXPECT_EQ(GameManager::currentIDGroup + GameManager::currentIDPage, 0);
}

TEST_F(GridTest, ALevelGoesOnWhereItWasLeft) {
    play(2);
    swipeAll({"ART", "STAR"});
    run(1);
    CurrentLevel saved = GameManager::loadCurrentLevel();
    // ART earns 1 and STAR 2, and only STAR has cells to store.
    EXPECT_EQ(saved, (CurrentLevel{2, topRow, 3}));
    // One stored place is a gap in the grid and the other lies far outside it. Both must be
    // ignored, which leaves the four cells of STAR.
    saved.ListIndexWord.insert(saved.ListIndexWord.end(), {{1, 1}, {40, 0}});
    GameManager::saveCurrentLevel(saved);

    killAndReturn(2);
    EXPECT_EQ(revealedCells(), 4);
    // A cell that returns with its letter ends in another state than one still without it.
    EXPECT_EQ(stateOf(0, 2), "ShowEnble");
    EXPECT_EQ(stateOf(1, 0), "Show");
    EXPECT_EQ(level().ListAllWordActive.size(), 2U);
    // Both words were found before the kill, so neither may start a streak. ART has to be
    // remembered too, though no cell shows it.
    swipeAll({"STAR", "ART"});
    EXPECT_EQ(streak(), 0);
    swipeAll({"SAT", "RAT"});
    run(0.3f);
    // The 3 from before the kill are kept, and the new streak adds 1 for SAT and 2 for RAT.
    EXPECT_EQ(storedPlayer().KnowLedge, 3 + 1 + 2);
}

TEST_F(GridTest, AWordFoundInAnEarlierVisitIsNoNewFindWhileItsCellsSweepIn) {
    reach(2);
    GameManager::saveCurrentLevel({2, {{0, 3}, {1, 3}, {2, 3}}, 5});
    // Half a second is less than the usual settling time, so the cells are still sweeping in. The
    // swipe is made by hand because trace would wait first.
    enter(2, 0.5f);
    down(tile('R'));
    move(tile('A'));
    move(tile('T'));
    up();
    EXPECT_TRUE(heard("RepeatCorrect"));
    EXPECT_EQ(streak(), 0);
    run(1);
    // The repeat must change neither the stored cells nor the 5 already earned.
    EXPECT_EQ(GameManager::loadCurrentLevel(), (CurrentLevel{2, {{0, 3}, {1, 3}, {2, 3}}, 5}));
}

TEST_F(GridTest, AKillAtTheReleaseKeepsTheWordItsCoinsAndEvenTheWin) {
    play(10, challenge);
    swipe("STAR");
    // No time has passed since the release, so the reveal has not begun to play, yet the word must
    // already be stored.
    EXPECT_EQ(stateOf(0, 0), "Show");
    killAndReturn(10, challenge);
    EXPECT_EQ(GameManager::loadCurrentLevel(), (CurrentLevel{10, topRow, 1}));
    // The player starts with 200 gold, and each of STAR's four cells carries one coin.
    EXPECT_EQ(player().Gold, 204);

    swipe("ART");
    killAndReturn(10, challenge);
    EXPECT_EQ(storedStatus(11), StatusLevel::During);
    // The kill ended the streak, so ART is a first word again: 1 + 1, not 1 + 2.
    EXPECT_EQ(storedPlayer().KnowLedge, 2);
    EXPECT_EQ(storedPlayer().Gold, 207);
}

TEST_F(GridTest, AnAnswerCompletedByACrossingOneCountsWithIt) {
    reach(2);
    // SAT lacks only its S, which STAR brings along. The one swipe therefore finds two words, and
    // the streak goes to 2.
    GameManager::saveCurrentLevel({2, {{1, 0}, {2, 0}}, 0});
    enter(2);
    swipe("STAR");
    EXPECT_EQ(streak(), 2);
    EXPECT_TRUE(level().findAnswer("SAT")->isAnser);

    // RAT is now the only word left, and after a while its cells are highlighted, in one state
    // with the letter shown and in another without. Cells outside it keep their state.
    run(3.5f);
    EXPECT_EQ(stateOf(0, 3), "ShowHightLightActive");
    EXPECT_EQ(stateOf(2, 3), "ShowHightLight");
    EXPECT_EQ(stateOf(0, 1), "Collect");
}

TEST_F(GridTest, TheWayBackKeepsTheLastWordAndTakesNoMoreMoves) {
    play(2);
    swipe("SAT");
    run(0.15f);
    grid().HideBackToMainMenu();
    // Once the board is leaving, a hint must be refused, or it would be spent on a grid that is
    // going away.
    EXPECT_FALSE(grid().HintWord());
    run(0.35f);
    // SAT gave (0, 0) its letter and (0, 1) has none, so the two leave in different states.
    EXPECT_EQ(stateOf(0, 0), "Hide");
    EXPECT_EQ(stateOf(0, 1), "HideBack");
    run(0.15f);
    EXPECT_EQ(world.scenes.current(), ObjectTag::SceneMainMenu);
    EXPECT_EQ(GameManager::loadCurrentLevel().ListIndexWord.size(), 3U);
}

TEST_F(HintTest, RevealsAndStoresItsCellsUntilTheLevelIsWonOnce) {
    play(2);
    EXPECT_TRUE(grid().HintWord());
    EXPECT_EQ(GameManager::loadCurrentLevel().ListIndexWord.size(), 1U);
    EXPECT_TRUE(grid().HintGreat(5));
    EXPECT_EQ(GameManager::loadCurrentLevel().ListIndexWord.size(), 6U) << "its price is stored in this frame";
    // The five cells are stored at once but appear a little later, so storage runs ahead of the
    // grid: six against one.
    EXPECT_EQ(revealedCells(), 1);
    run(0.1f);
    EXPECT_EQ(revealedCells(), 6);
    // Still six, since the late reveal must not store the cells a second time.
    EXPECT_EQ(GameManager::loadCurrentLevel().ListIndexWord.size(), 6U);
    // Only two cells are left, and a hint for five still works. It completes the level, so the
    // hints after it are refused.
    EXPECT_TRUE(grid().HintGreat(5));
    run(0.1f);
    EXPECT_FALSE(grid().HintWord());
    EXPECT_FALSE(grid().HintGreat(5));
    run(2);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(storedQuestCount(TypeQuest::LevelComplete), 1);
}

TEST_F(HintTest, IsNeverSpentOnACellThatIsAboutToShow) {
    reach(2);
    GameManager::saveCurrentLevel({2, allButTopLeft, 0});
    enter(2, 0);
    // Entered without settling, the grid has yet to show its seven stored cells. The hint must
    // still pick the eighth, and the next ones must find nothing left.
    EXPECT_TRUE(grid().HintWord());
    EXPECT_FALSE(grid().HintWord());
    EXPECT_FALSE(grid().HintGreat(5));
    run(1);
    EXPECT_EQ(stateOf(0, 0), "CollectHint");
    EXPECT_TRUE(level().isCheckWin);

    play(3);
    swipeAll({"STAR", "SAT", "RAT"});
    // The last word is found but the win has not been noted yet. A hint in this gap would be
    // wasted, so it is refused.
    EXPECT_FALSE(level().isCheckWin);
    EXPECT_FALSE(grid().HintWord());
}

TEST_F(HintTest, APickCostsAFreeHintOrGoldAndOnlyWhenItReveals) {
    play(2);
    // The rows share one level and build on each other. A free hint goes before gold, 199 is one
    // short of the price, cell 0 is already revealed and costs nothing, and 200 then buys cell 1.
    const struct {
        int free, gold, cell;
        int freeAfter, goldAfter, revealed;
    } picks[] = {{1, 500, 0, 0, 500, 1}, {0, 199, 1, 0, 199, 1}, {0, 200, 0, 0, 200, 1}, {0, 200, 1, 0, 0, 2}};
    for (const auto& pick : picks) {
        player().CountHintPick = pick.free;
        player().Gold = pick.gold;
        GameManager::SaveData();
        view->PanelHintChoose.setActive(true);
        grid().HintWordRandom();
        run(0.5f);
        // One marker for each cell of the grid, those already revealed included.
        EXPECT_EQ(view->ParentHintChoose.findAll<LocationWord>().size(), 8U);
        click(grid().ListGO[pick.cell]->node());

        EXPECT_EQ(storedPlayer().CountHintPick, pick.freeAfter);
        EXPECT_EQ(storedPlayer().Gold, pick.goldAfter);
        EXPECT_EQ(revealedCells(), pick.revealed);
        // The overlay closes and swiping works again after a refused pick as well.
        EXPECT_TRUE(level().isEnbleSlideLine() && !view->PanelHintChoose.active());
    }
}

TEST_F(HintTest, AChallengeCoinIsStoredWithItsCellAndCountedWhenItLands) {
    play(10, challenge);
    EXPECT_EQ(grid().ListGoChangleWord.size(), 7U);
    int counter = 0;
    BoardLinks::instance->changeValueGold.connect([&](int gold) { counter = gold; });
    grid().HintWord();
    // The coin is stored with the hint, while the counter learns of it only when the flight ends.
    EXPECT_EQ(storedPlayer().Gold, 201);
    EXPECT_EQ(BoardLinks::instance->goldInFlight, 1);
    run(1.4f);
    EXPECT_EQ(counter, 201);

    killAndReturn(10, challenge);
    EXPECT_EQ(grid().ListGoChangleWord.size(), 6U);
    swipeAll({"STAR", "ART"});
    run(0.3f);
    // One coin from the hint and six from the two words make 207. The later check shows that
    // landing coins are not added again.
    EXPECT_EQ(storedPlayer().Gold, 207) << "the win must not leave the last word's coins behind";
    run(3);
    EXPECT_EQ(storedPlayer().Gold, 207);
    EXPECT_EQ(BoardLinks::instance->goldInFlight, 0);

    enter(10);
    // A level already won gives no coins on a second visit.
    EXPECT_TRUE(grid().ListGoChangleWord.empty());
}

TEST_F(WinTest, IsStoredWholeAtOnceAndOnlyOnce) {
    // The last level of a group, so that the win also has to move the cursor on to the next group.
    const int last = GameManager::currentDataLevel.ListGroup[1].ListLevel.back().IDLevel;
    player().KnowLedge = 15;
    StStorageLocal::SetBool("OpenPanelPiggyBank", false);
    StStorageLocal::SetInt("CountPiggyBank", 495);
    play(last);
    swipeAll({"STAR", "SAT", "RAT"});
    while (!level().isCheckWin && world.time.now < 10) step();

    // Checked at the win, after the win screen and after a kill, so a step that is repeated or
    // stored late shows up. Knowledge is 15 + 1 + 2 + 3 = 21, which passes 20 and lifts the tree
    // to level 2.
    const auto expectStoredWin = [&] {
        EXPECT_EQ(storedStatus(last), StatusLevel::Complete);
        EXPECT_EQ(storedStatus(last + 1), StatusLevel::During);
        EXPECT_EQ(storedQuestCount(TypeQuest::LevelComplete), 1);
        EXPECT_EQ(storedQuestCount(TypeQuest::ReachLevel), 1);
        EXPECT_EQ(storedPlayer().KnowLedge, 21);
        EXPECT_EQ(storedPlayer().LevelTreee, 2);
        EXPECT_EQ(StStorageLocal::GetInt("CountPiggyBank"), 500);
        EXPECT_EQ(GameManager::loadCurrentLevel(), (CurrentLevel{last + 1, {}, 0}));
    };
    expectStoredWin();
    EXPECT_EQ(GameManager::currentIDGroup, 2);
    // The settlement keeps the value from before the win, though the player's record already holds
    // the new one.
    EXPECT_EQ(level().settlement->before.knowledge, 15);
    run(1.4f);
    // The win is stored at once, but ShowWin follows only between 1.4 and 1.6 seconds later.
    EXPECT_EQ(wins, 0);
    run(0.2f);
    EXPECT_EQ(wins, 1);
    expectStoredWin();
    killAndReturn(last);
    expectStoredWin();
}

TEST_F(WinTest, IncludesBothWordsThatTheLastHintCompletes) {
    reach(2);
    GameManager::saveCurrentLevel({2, allButTopLeft, 10});
    enter(2);
    grid().HintWord();
    // The S completes STAR and SAT together, which add 1 and 2 to the 10 already earned.
    EXPECT_EQ(storedPlayer().KnowLedge, 10 + 1 + 2);
}

TEST_F(WinTest, FollowsAKillAfterTheLastCellEvenOnSlowFrames) {
    reach(2);
    CurrentLevel full{2, allButTopLeft, 7};
    // All eight cells are stored but the win is not, as after a kill between the two. Entering has
    // to make up the win, and only once.
    full.ListIndexWord.push_back({0, 0});
    GameManager::saveCurrentLevel(full);
    enter(2, 0);
    for (int frame = 0; frame < 30; ++frame) world.step(0.1f);
    EXPECT_EQ(wins, 1);
    // No word is found anew, so the player gets just the 7 stored with the level.
    EXPECT_EQ(storedPlayer().KnowLedge, 7);
    EXPECT_EQ(storedStatus(3), StatusLevel::During);
}

TEST_F(WinTest, ClosesAPickOverlayOpenedAtTheLastMoment) {
    play(2);
    swipeAll({"STAR", "SAT", "RAT"});
    // Opened after the last swipe but before the win is noted, so the win itself has to close it.
    view->PanelHintChoose.setActive(true);
    run(0.3f);
    EXPECT_FALSE(view->PanelHintChoose.active());
}

TEST_F(WinTest, ATutorialReplayEarnsNothingAndLeavesThePlayersLevelAlone) {
    reach(30);
    GameManager::saveCurrentLevel({30, topRow, 4});
    // Marks the visit to level 1 as a replay from the settings, while the player's own level is
    // 30.
    GameManager::instance->isShowtutSetting = true;
    enter(1);
    swipeAll({"CAT", "ACT"});
    run(2);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(storedPlayer().KnowLedge, 0);
    // An ordinary win sets the next level to During. Here that would undo level 2, which the
    // player has long completed.
    EXPECT_EQ(storedStatus(2), StatusLevel::Complete);
    EXPECT_EQ(GameManager::loadCurrentLevel(), (CurrentLevel{30, topRow, 4}));
}

} // namespace
} // namespace spellbough
