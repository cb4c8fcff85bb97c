/*
 * Plays levels through to their win and checks what the win pays and stores and where Next leads,
 * then what replaying an old level may change. A level is reached either by openLevel, which jumps
 * straight there, or through the menus with launchAt and replayLevel where the way between the
 * scenes matters. Results are read from the live currentData, from the store through player.get
 * and from the labels on screen, and these may differ while a win is being played back. The newest
 * level's progress is stored under currentLevelSave and the bought cells of replays under
 * replayLevelSave, so that the tests can check that neither disturbs the other.
 */
#include "Journey.h"
#include "board/ListAnswerController.h"
#include "core/GlobalVariable.h"
#include "ingame/UIGamePlayController.h"
#include "ingame/WinController.h"

namespace spellbough {
namespace {

class LevelCompleteJourney : public Journey {
protected:
    // The base class has already started the game by now, so the flags are in the store before a
    // test opens its first level.
    LevelCompleteJourney() { skipIntroductions(); }

    // Goes through the current gameplay controller at each call, so it may be used only while the
    // word scene is up.
    static const WinController& screen() { return *UIGamePlayController::instance->PanelWin; }
    // Returns as soon as the driver reports the level. Callers wait 1.5 s more before they touch
    // the board, as openLevel does.
    bool entersLevel(int id) {
        return player.waitUntil([&] { return player.level() == id; });
    }
    /// From a level, by way of the browser's first group.
    void replayLevel(int id, int page = 1) {
        // The page's tile and the level's tile share one prefix, and only the order tells them
        // apart: replayLevel(9) presses _btnClick:1 for the page and then _btnClick:9 for the
        // level.
        press("_btnBackToMenu");
        press("_btnClick:" + std::to_string(page));
        press("_btnClick:" + std::to_string(id));
        ASSERT_TRUE(entersLevel(id));
        player.wait(1.5f);
    }
    /// A player at level 30 with gold to spend on replays.
    void playLevel30WithGold() {
        launchAt(30);
        // gold() reads the store, so the amount is saved as well as set. A hint costs 100, which
        // is why the tests below expect 900 after one, 800 after two and 700 after three.
        GameManager::currentData.Gold = 1000;
        GameManager::SaveData();
        enterLevel30();
    }
    void enterLevel30() {
        press("_btnPlay");
        ASSERT_TRUE(entersLevel(30));
        player.wait(1.5f);
    }
    // Returns all the cells revealed after the purchase, not just the new one. On a board that had
    // none, that is the bought cell alone.
    std::set<std::pair<int, int>> buyAHint() {
        press("_btnHint");
        player.wait(1);
        return revealedCells();
    }
    static std::set<std::pair<int, int>> revealedCells() {
        std::set<std::pair<int, int>> cells;
        for (const auto& cell : ListAnswerController::instance->ListGO) {
            if (cell->isActive) cells.emplace(cell->i, cell->j);
        }
        return cells;
    }
};

TEST_F(LevelCompleteJourney, ALevelUpIsPlayedBackAndItsGiftPaysOnceBeforeTheNextLevel) {
    // One short of the next knowledge level: 19 of 20 fills the bar to 0.95, so the win's
    // knowledge lifts the player from 1 to 2.
    GameManager::currentData.KnowLedge = 19;
    openLevel(2);
    solveLevel();
    ASSERT_TRUE(sees("LEVEL 2 COMPLETE!"));
    EXPECT_EQ(screen().txtKnowledge->text, "19");
    EXPECT_EQ(screen().txtLevelOld->text, "1");
    EXPECT_FLOAT_EQ(screen().SlideLevelKnowledge->fillAmount, 0.95f);

    // The first press doesn't leave the level but plays back the level-up. The gift is stored at
    // once, 200 + 25 = 225, while the counter on screen still shows 200.
    press("_btnNextLEvel");
    const int total = player.get("Autosave")["KnowLedge"];
    EXPECT_EQ(screen().txtKnowledge->text, std::to_string(total));
    EXPECT_EQ(screen().txtLevelOld->text, "2");
    EXPECT_EQ(gold(), 225);
    EXPECT_EQ(shownGold(), 200);

    // An impatient player presses whenever the button is there.
    bool counted = false;
    ASSERT_TRUE(player.waitUntil([&] {
        // Catching the counter strictly between 200 and 225 shows that it runs up to the new
        // amount and doesn't jump there.
        counted |= shownGold() > 200 && shownGold() < 225;
        if (player.canTap("_btnNextLEvel")) player.tap("_btnNextLEvel");
        return player.level() != 2;
    }));
    EXPECT_TRUE(counted);
    EXPECT_EQ(player.level(), 3);
    // Gives level 3 time to pay the gift again, which would show as 250.
    player.wait(2);
    EXPECT_EQ(gold(), 225);
    EXPECT_EQ(player.get("Autosave")["LevelTreee"], 2);
}

// The interstitial that a win brings opens before Next can be pressed, so that a press on its way to Next never lands
// on it; Next comes once it has been closed.
TEST_F(LevelCompleteJourney, TheWinsInterstitialComesBeforeNextCanBePressed) {
    // The second win starts at 19 knowledge and so brings a level-up as well; the first starts at
    // 0.
    const struct { int level, knowledge; } wins[] = {{30, 0}, {2, 19}};
    for (const auto& [level, knowledge] : wins) {
        SCOPED_TRACE(level);
        GameManager::currentData.KnowLedge = knowledge;
        openLevel(level);
        // Lets the interval between advertisements pass in the level, so that the win finds one
        // due.
        player.wait(GlobalVariable::defaultAdInterval);
        solveLevel();
        bool isNextFirst = false;
        ASSERT_TRUE(player.waitUntil([&] {
            // Checked before the advertisement in the same pass, so Next fails the test even if
            // both come within reach together.
            isNextFirst |= player.canTap("_btnNextLEvel");
            return player.canTap("closeAd");
        }));
        EXPECT_FALSE(isNextFirst);
        player.tap("closeAd");
        ASSERT_TRUE(player.waitUntil([&] { return player.canTap("_btnNextLEvel"); }, 3));
        EXPECT_FALSE(player.waitUntil([&] { return player.canTap("closeAd"); }, 2));
    }
}

TEST_F(LevelCompleteJourney, ALevelUpsGiftThatIsLeftBehindIsPaidOnceInTheNextLevel) {
    GameManager::currentData.KnowLedge = 19;
    openLevel(2);
    solveLevel();
    // The kill comes at the moment of the win, before any press on Next, so the store still holds
    // 200 without the gift.
    player.restart();
    EXPECT_EQ(gold(), 200);
    // The first visit pays 200 + 25. The second finds nothing owed and must not make it 250.
    for (int visit = 0; visit < 2; ++visit) {
        openLevel(3);
        EXPECT_EQ(gold(), 225);
        EXPECT_EQ(shownGold(), 225);
    }
}

TEST_F(LevelCompleteJourney, AKillAtAnyMomentAfterTheWinLeavesTheSameProgress) {
    GameManager::currentData.KnowLedge = 19;
    int level = 26;
    for (const float secondsLater : {0.f, 2.f, 5.f, 9.f}) {
        SCOPED_TRACE(secondsLater);
        // The increment leaves `level` one past the level being played: 26 is won here, and the
        // last check of the round wants 27 to be under way.
        openLevel(level++);
        const int before = GameManager::currentData.KnowLedge;
        solveLevel();
        // Taken at the very moment of the win. Equality after the restart means that all the
        // progress was saved by then, and that the seconds spent on the win screen add nothing to
        // it.
        const UserData won = GameManager::currentData;
        const Json piggy = player.get("CountPiggyBank");
        player.wait(secondsLater);
        player.restart();
        ASSERT_TRUE(reaches(ObjectTag::SceneMainMenu));

        EXPECT_GT(won.KnowLedge, before);
        EXPECT_EQ(GameManager::currentData, won);
        EXPECT_EQ(player.get("CountPiggyBank"), piggy);
        EXPECT_EQ(GameManager::findLevel(level)->StatusLevel, StatusLevel::During);
    }
}

TEST_F(LevelCompleteJourney, AReplayLeavesTheNewestLevelAsItWasAndItsWinCountsItsKnowledge) {
    launchAt(6);
    press("_btnPlay");
    ASSERT_TRUE(entersLevel(6));
    player.wait(1.5f);
    player.swipe("BIRD");
    player.wait(1.5f);
    // BIRD's four letters make four stored cells. The knowledge must be above 0, or the later
    // checks that it was kept would prove nothing.
    const Json progress = player.get("currentLevelSave");
    ASSERT_EQ(progress["ListIndexWord"].size(), 4U);
    ASSERT_GT(progress["CountKnowledge"], 0);

    press("_btnBackToMenu");
    press("_btnClick:0");
    press("_btnClick:2");
    ASSERT_TRUE(entersLevel(2));
    player.wait(1.5f);
    player.swipe("LOW");
    player.wait(1.5f);
    EXPECT_EQ(player.get("currentLevelSave"), progress);
    solveLevel();
    ASSERT_TRUE(sees("LEVEL 2 COMPLETE!"));
    EXPECT_EQ(player.get("currentLevelSave"), progress);

    relaunch();
    press("_btnPlay");
    ASSERT_TRUE(entersLevel(6));
    player.wait(1.5f);
    EXPECT_TRUE(GameController::instance->findAnswer("BIRD")->isAnser);
    EXPECT_EQ(GameController::instance->CurrentKowledge, progress["CountKnowledge"]);
    // The stored total doesn't yet hold what BIRD brought. The win adds the whole of
    // CurrentKowledge, gathered both before and after the relaunch.
    const int before = player.get("Autosave")["KnowLedge"];
    solveLevel();
    EXPECT_GT(GameController::instance->CurrentKowledge, progress["CountKnowledge"]);
    EXPECT_EQ(player.get("Autosave")["KnowLedge"], before + GameController::instance->CurrentKowledge);
    EXPECT_EQ(player.get("currentLevelSave"), Json::parse(R"({"Level":7,"ListIndexWord":[],"CountKnowledge":0})"));
}

TEST_F(LevelCompleteJourney, AHintBoughtOnAReplayKeepsItsCellThroughAKillOrABackUntilTheReplayIsWon) {
    playLevel30WithGold();
    const Json newest = player.get("currentLevelSave");
    replayLevel(9);
    press("_btnHint");
    player.wait(1);
    EXPECT_EQ(gold(), 900);
    const auto bought = revealedCells();
    ASSERT_EQ(bought.size(), 1U);

    // After a kill the player is on the main screen and has to enter a level first, because
    // replayLevel starts from one. In the second round the player is still in level 9 and simply
    // leaves it by Back.
    for (const bool isKilled : {true, false}) {
        SCOPED_TRACE(isKilled ? "a kill" : "Back");
        if (isKilled) {
            relaunch();
            enterLevel30();
        }
        replayLevel(9);
        EXPECT_EQ(revealedCells(), bought);
        EXPECT_EQ(gold(), 900);
        EXPECT_EQ(player.get("currentLevelSave"), newest);
    }

    solveLevel();
    ASSERT_TRUE(sees("LEVEL 9 COMPLETE!"));
    // With its only replay won, the record reads as null, just like a key that was never put.
    EXPECT_EQ(player.get("replayLevelSave"), nullptr);
    EXPECT_EQ(player.get("currentLevelSave"), newest);
}

TEST_F(LevelCompleteJourney, EachReplayKeepsItsOwnBoughtCellsUntilItsOwnWinAndTheTutorialTouchesNone) {
    playLevel30WithGold();
    const Json newest = player.get("currentLevelSave");
    replayLevel(9);
    const auto nine = buyAHint();
    replayLevel(10);
    const auto ten = buyAHint();
    ASSERT_EQ(nine.size(), 1U);
    ASSERT_EQ(ten.size(), 1U);
    replayLevel(9);
    EXPECT_EQ(revealedCells(), nine);
    EXPECT_EQ(gold(), 800);
    // The tutorial opened by Help below plays level 1 too. Its board must start without this
    // bought cell, and its win must not clear the cell from the replay's record.
    replayLevel(1, 0);
    const auto one = buyAHint();

    press("_btnBackToMenu");
    ASSERT_TRUE(arrivesAt("_btnClick:0"));
    press("_btnBack");
    ASSERT_TRUE(arrivesAt("_btnSetting"));
    player.wait(2);
    press("_btnSetting");
    player.wait(1);
    press("_btnHelp");
    ASSERT_TRUE(entersLevel(1));
    player.wait(1.5f);
    EXPECT_TRUE(revealedCells().empty());
    solveLevel();
    // After the tutorial Next leads back to the settings, where Help was pressed, and not on to
    // level 2.
    press("_btnNextLEvel");
    ASSERT_TRUE(arrivesAt("_btnHelp"));
    player.wait(1);
    press("_btnBack");
    ASSERT_TRUE(arrivesAt("_btnPlay"));
    player.wait(2);
    enterLevel30();

    replayLevel(1, 0);
    EXPECT_EQ(revealedCells(), one);
    replayLevel(10);
    EXPECT_EQ(revealedCells(), ten);
    solveLevel();
    ASSERT_TRUE(sees("LEVEL 10 COMPLETE!"));
    // The win's advertisement may come between.
    ASSERT_TRUE(arrivesAt("_btnNextLEvel"));
    press("_btnNextLEvel");
    ASSERT_TRUE(arrivesAt("_btnBackToMenu"));
    // Level 11 has no record and opens empty. After this, level 9 must still have its cell, while
    // level 10, now won, must have lost its own.
    ASSERT_TRUE(entersLevel(11));
    player.wait(1.5f);
    EXPECT_TRUE(revealedCells().empty());
    replayLevel(9);
    EXPECT_EQ(revealedCells(), nine);
    replayLevel(10);
    EXPECT_TRUE(revealedCells().empty());
    EXPECT_EQ(gold(), 700);
    EXPECT_EQ(player.get("currentLevelSave"), newest);
}

TEST_F(LevelCompleteJourney, AReplayKeptInTheOlderSingleRecordStillLoads) {
    launchAt(30);
    // A single object where the game now keeps a list. No hint is bought in this test, so cell (2,
    // 2) can come only from this record.
    player.put("replayLevelSave", Json::parse(R"({"Level":9,"ListIndexWord":[{"i":2,"j":2}],"CountKnowledge":0})"));
    relaunch();
    enterLevel30();
    replayLevel(9);
    EXPECT_EQ(revealedCells(), (std::set<std::pair<int, int>>{{2, 2}}));
}

TEST_F(LevelCompleteJourney, ADamagedReplayRecordIsSetAsideOnceAndAReadableOneIsCleaned) {
    launchAt(30);
    const Json damaged = Json::parse(R"([{"Level":"x"}])");
    player.put("replayLevelSave", damaged);
    relaunch();
    enterLevel30();
    // Each level is visited twice, so that setting the record aside again at a later load would
    // show up as damaged-2.
    for (const int level : {9, 10, 9, 10}) replayLevel(level);
    EXPECT_EQ(player.get("replayLevelSave.damaged-1"), damaged);
    EXPECT_EQ(player.get("replayLevelSave.damaged-2"), nullptr);
    EXPECT_EQ(player.get("replayLevelSave"), nullptr);

    // Cleaned of a second record of level 9 and of records of levels that do not exist.
    const Json kept = Json::parse(R"({"Level":9,"ListIndexWord":[{"i":2,"j":2}],"CountKnowledge":0})");
    // Of the two records of level 9 the first counts: cell (2, 2) is revealed and (0, 0) is
    // dropped.
    player.put("replayLevelSave", Json::array({kept,
                                               {{"Level", 9}, {"ListIndexWord", {{{"i", 0}, {"j", 0}}}}},
                                               {{"Level", 501}, {"ListIndexWord", Json::array()}},
                                               {{"Level", 0}, {"ListIndexWord", Json::array()}}}));
    relaunch();
    enterLevel30();
    replayLevel(9);
    EXPECT_EQ(revealedCells(), (std::set<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(player.get("replayLevelSave"), Json::array({kept}));
    EXPECT_EQ(player.get("replayLevelSave.damaged-2"), nullptr);
}

// An older save kept a replay's progress in the newest level's record.
TEST_F(LevelCompleteJourney, AReplaysWinClearsTheOlderSavesRecordOfItAndPaysNoKnowledge) {
    launchAt(40);
    player.put("currentLevelSave", Json::parse(R"({"Level":20,"ListIndexWord":[{"i":0,"j":0}],"CountKnowledge":7})"));
    relaunch();
    // Read once the planted record is in place, so that its 7 knowledge would show below if a
    // replay's win paid it out.
    const int knowledge = player.get("Autosave")["KnowLedge"];
    for (const bool isWon : {false, true}) {
        SCOPED_TRACE(isWon ? "after its win" : "before");
        press("_btnPlay");
        ASSERT_TRUE(entersLevel(40));
        player.wait(1.5f);
        replayLevel(20, 2);
        // The first round finds the planted cell (0, 0) and wins the level. That win has to clear
        // the record, so the second round opens an empty board.
        EXPECT_EQ(revealedCells().size(), isWon ? 0U : 1U);
        solveLevel();
        ASSERT_TRUE(sees("LEVEL 20 COMPLETE!"));
        EXPECT_EQ(player.get("Autosave")["KnowLedge"], knowledge);
        EXPECT_NE(player.get("currentLevelSave")["Level"], 20);
        relaunch();
    }
}

TEST_F(LevelCompleteJourney, TheKnowledgeButtonStaysAfterAWinUntilNextIsPressed) {
    openLevel(2);
    solveLevel();
    ASSERT_TRUE(sees("LEVEL 3"));
    EXPECT_FALSE(player.canTap("_btnHint"));
    EXPECT_TRUE(player.canTap("_btnDictionaryWin"));
    // tap doesn't wait as press does, so the three follow one another at once. The presses after
    // the first must not divert the way to level 3.
    for (const char* button : {"_btnNextLEvel", "_btnNextLEvel", "_btnKnowledge"}) player.tap(button);
    EXPECT_TRUE(entersLevel(3));
}

TEST_F(LevelCompleteJourney, APagesLastLevelLeadsToTheMenuWithTheNextPageToUnlock) {
    const auto& levels = GameManager::currentDataLevel.ListGroup[0].ListLevel;
    // One less than the first level of page 2 is the last level of the page before it, whatever
    // length the pages have. The search must find a level, since its result is dereferenced.
    const int pageEnd = std::ranges::find(levels, 2, &LevelDataWord::IDPage)->IDLevel - 1;
    for (const auto& [level, label, unlocks] : {std::tuple{pageEnd, "LEVEL", true}, {500, "MAIN MENU", false}}) {
        // The first round leaves the flag set, which would spoil the second round's check that
        // nothing is unlocked after level 500.
        GameManager::instance->isUnlockListGroup = false;
        GameManager::currentData.CurrentLevelHienTai = 10000;
        openLevel(level);
        solveLevel();
        ASSERT_TRUE(player.waitUntil([label = label] { return screen().txtBtnNext->text.starts_with(label); }));
        player.tap("_btnNextLEvel");
        EXPECT_EQ(GameManager::instance->isUnlockListGroup, unlocks);
        EXPECT_EQ(GameManager::instance->LeveLast, level);
        EXPECT_TRUE(reaches(ObjectTag::SceneMainMenu));
    }
}

} // namespace
} // namespace spellbough
