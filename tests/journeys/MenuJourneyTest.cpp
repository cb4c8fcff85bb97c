/*
 * Walks through the menus by pressing buttons and checks that each path ends on a usable screen
 * and that daily gifts and quests pay when they are due and only once. Two kinds of time are at
 * work: player.wait lets the game run on, while player.moveClock shifts the calendar that the
 * stored daily stamps are compared with. Tests plant state in GameManager's data or in the store,
 * saving it where a later restart or a read of the store needs it, and then press their way on.
 * The helpers depend on the screen they start from and leave the player on another one. Two
 * parameterized suites at the middle and the end repeat a path with different gaps and random
 * presses with different seeds.
 */
#include "Journey.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"
#include "menus/ControllerUI.h"
#include "menus/GroupListMap.h"
#include "menus/ItemGroup.h"
#include "menus/ListGroupController.h"
#include "menus/ListMapController.h"
#include "menus/ListPageController.h"
#include "menus/MainUIController.h"
#include "menus/QuestController.h"
#include "tree/Tree.h"
#include "tree/fields/TreeDirectionalWindBehaviour.h"

namespace spellbough {
namespace {

class MenuJourney : public Journey {
protected:
    // Starts on the main screen and ends on the browser. No new day's card may be due, since
    // arrivesAt closes only advertisements and the card would keep the tile out of reach.
    void playAndGoBack() {
        press("_btnPlay");
        ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
        player.wait(1.5f);
        press("_btnBackToMenu");
        ASSERT_TRUE(arrivesAt("_btnClick:0"));
        player.wait(1);
    }
    // A negative distance goes on to the next group and a positive one goes back: 150 leads from
    // ROOM 2 to ROOM 1, while 30 is too short to turn anything.
    void swipeBy(float pixels) {
        player.drag({270, 500}, {270 + pixels, 500});
        player.wait(2);
    }
    bool isDrawnOver(const std::string& front, const std::string& back) {
        // The texts come back to front, so the front one is searched for only from the other's
        // place onwards. If `back` isn't on screen, the range is empty and the answer is false.
        const std::vector<Driver::Seen> backToFront = player.texts();
        const auto behind = std::ranges::find(backToFront, back, &Driver::Seen::name);
        return std::ranges::find(behind, backToFront.end(), front, &Driver::Seen::name) != backToFront.end();
    }
    static DataQuest& quests() { return GameManager::currentDataQuest; }
    // Changes only the list in memory; a test that reads the stored quests has to save them as
    // well. With 100 gold each, the three rows pay 300 whatever was drawn.
    static void finishDailyQuests() {
        for (ItemQuest& quest : quests().ListQuestDaily) {
            quest.CurrentQuest = quest.TagetQuest;
            quest.typeGift = TypeGift::Gold;
            quest.CountGift = 100;
        }
    }
    void claimDailyQuests() {
        for (const char* row : {"_btnClaim:2", "_btnClaim:0", "_btnClaim:1"}) {
            // Before each of the three claims at least one quest is still open, so the bonus must
            // not be within reach yet.
            EXPECT_FALSE(player.canTap("_btnRewwardBonus"));
            press(row);
        }
        // Before the bonus is due.
        closeQuests();
        // The bonus is paid even though the panel was closed first, so callers expect 300 plus the
        // bonus after this wait without having pressed its button.
        player.wait(5);
    }
    void openQuests() {
        press("_btnQuest");
        player.wait(0.5f);
    }
    void closeQuests() {
        press("_btnBack");
        player.wait(0.5f);
    }
    static bool isStampedToday(const char* key) {
        const std::optional<LocalTime> stamp = StStorageLocal::findTime(key);
        // Compares dates only, so a stamp from any hour of today counts. Without a time under the
        // key the answer is false.
        return stamp && dateOf(*stamp) == engine().clock().today();
    }
    /// Moves the calendar clock to that long before the coming midnight.
    void moveClockToBeforeMidnight(double seconds) {
        const LocalTime midnight{std::chrono::local_days{engine().clock().today()} + std::chrono::days{1}};
        // The shift is the time left until midnight less `seconds`: at 22:00 with 30 that is 7200
        // - 30 = 7170 s forward. With less time left than that, the clock goes back.
        player.moveClock(std::chrono::duration<double>(midnight - engine().clock().now()).count() - seconds);
    }
    /// From the level-complete screen, through the next level and the browser, closing a new day's card on the way.
    void fromTheWinToTheMainScreen(bool underANewDaysCard = false) {
        // press waits for its button but never closes an advertisement that covers it, so
        // arrivesAt has to clear the way first.
        ASSERT_TRUE(arrivesAt("_btnNextLEvel"));
        press("_btnNextLEvel");
        ASSERT_TRUE(arrivesAt("_btnBackToMenu"));
        player.wait(1.5f);
        press("_btnBackToMenu");
        if (underANewDaysCard) {
            ASSERT_TRUE(arrivesAt("_btnClaim:1"));
            press("_btnBack");
        }
        ASSERT_TRUE(arrivesAt("_btnClick:0"));
        press("_btnBack");
        ASSERT_TRUE(arrivesAt("_btnQuest"));
    }
};

TEST_F(MenuJourney, PlayAndBack) {
    launchAt(27);
    EXPECT_TRUE(player.shows("LEVEL 27"));
    press("_btnPlay");
    player.wait(0.3f);
    EXPECT_EQ(player.scene(), ObjectTag::SceneMainMenu) << "the button's animation is cut short";
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    EXPECT_EQ(player.level(), 27);

    player.wait(1.5f);
    press("_btnBackToMenu");
    ASSERT_TRUE(sees("ROOM 1"));
    press("_btnBack");
    EXPECT_TRUE(sees("LEVEL 27"));
    EXPECT_TRUE(arrivesAt("_btnPlay"));
}

TEST_F(MenuJourney, TheTreeComesBackAfterTheLevelListAndBendsToATap) {
    launchAt(27);
    playAndGoBack();
    press("_btnClick:0");
    player.wait(2);
    EXPECT_TRUE(engine().findAll<Tree>().empty());
    press("_btnBack");
    ASSERT_TRUE(sees("ROOM 1"));
    press("_btnBack");
    player.wait(4);
    // The first Back leads from the level list to the pages and the second to the main screen.
    // Exactly one tree must stand there, not a second one beside a leftover.
    ASSERT_EQ(engine().findAll<Tree>().size(), 1U);

    const auto& gust = *engine().findAll<TreeDirectionalWindBehaviour>().at(0);
    // Checked before the tap, so that the rise above 20 afterwards comes from the tap. The gust
    // may blow either way, hence the absolute value.
    EXPECT_LT(std::abs(gust.windWeight), 20);
    player.down({100, 500});
    player.up();
    player.wait(0.1f);
    EXPECT_GT(std::abs(gust.windWeight), 20);
}

TEST(MainScreenLayout, TheGrownTreeReachesUpToTheSunAndNoHigher) {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {540, 1170}, {720, 960}}) {
        TempFolder folder;
        // The window size is fixed when the driver is made, so each size gets a game of its own on
        // an empty folder instead of the fixture's single player.
        Driver player{{.dataFolder = folder.path(), .size = size}};
        player.wait(0.1f);
        reachLevel(27);
        player.restart();
        // Time for the tree to grow to its full height, as the height measured below is that of
        // the moment.
        player.wait(20);
        const Tree& tree = *engine().findAll<Tree>().at(0);
        const float tip = tree.node().worldPosition().y + tree.height();
        const Rect sun = MainUIController::instance->KnowledgeGO->worldBounds();
        EXPECT_NEAR(tip, sun.min.y, 0.3f) << size.x << "x" << size.y;
    }
}

TEST_F(MenuJourney, FinishingAPageUnlocksTheNextAndItsTileStartsPlay) {
    // Within a group, and across into the next one.
    for (const auto& [last, room, tile] : {std::tuple(4, "ROOM 1", "_btnClick:1"), {52, "ROOM 2", "_btnClick:0"}}) {
        // Level 4 ends a page within ROOM 1, so the unlock leads to tile 1 there. Level 52 ends
        // the whole group, so it leads to tile 0 of ROOM 2. The tiles then start levels 5 and 53.
        launchAt(last);
        press("_btnPlay");
        ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
        player.wait(1.5f);
        solveLevel();
        ASSERT_TRUE(player.waitUntil(
            [&] {
                // Next may need more than one press and an advertisement may come between, so
                // whichever of the two is within reach is tapped until the menu is there.
                for (const char* button : {"closeAd", "_btnNextLEvel"}) {
                    if (player.canTap(button)) player.tap(button);
                }
                return player.scene() == ObjectTag::SceneMainMenu;
            },
            60));
        ASSERT_TRUE(sees(room));
        // Drops the sounds gathered so far, so that the count below covers only the unlock in the
        // browser.
        player.takeSounds();
        EXPECT_TRUE(GameManager::instance->isUnlockListGroup);
        player.wait(5);
        EXPECT_FALSE(GameManager::instance->isUnlockListGroup);
        EXPECT_EQ(std::ranges::count(player.takeSounds(), "unlockChapter"), 1);

        press(tile);
        ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
        EXPECT_EQ(player.level(), last + 1);
    }
}

TEST_F(MenuJourney, LeavingTheBrowserDuringAnUnlockStillLetsTheTreeLeadToTheNextLevel) {
    player.put("isEnbleTutorialTree", false);
    launchAt(9);
    // Set by hand in place of winning a page's last level, so that the browser starts an unlock on
    // the way back while level 9 stays the newest.
    GameManager::instance->isUnlockListGroup = true;
    playAndGoBack();
    ASSERT_TRUE(sees("ROOM 1"));
    // While the lock is still turning.
    press("_btnBack");
    ASSERT_TRUE(arrivesAt("_btnPlay"));
    player.wait(1);
    press("_btnPlay");
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    player.wait(1.5f);
    press("_btnKnowledge");
    ASSERT_TRUE(reaches(ObjectTag::SceneKnowlegest));
    // The unlock was cut short by Back. The tree's scene must still offer level 9 as the way on,
    // and not the menu.
    EXPECT_TRUE(sees("LEVEL 9"));
    EXPECT_FALSE(player.shows("MAIN MENU"));
}

/// Seconds from the moment the browser's tabs can be pressed to the first press, which puts the new page's card away.
class CardSwappedDuringAnUnlock : public MenuJourney, public testing::WithParamInterface<float> {};

// Putting the new page's card away and bringing it back while its lock is to open still opens it, and the day's card
// follows, whether the first card had begun to open its lock or not.
TEST_P(CardSwappedDuringAnUnlock, BringsThePageBackOpenAndTheDaysCardAfterIt) {
    launchAt(52);
    press("_btnPlay");
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    player.wait(1.5f);
    // The day changes during play, so the win returns to a browser that has both an unlock and a
    // new day's card waiting.
    player.moveClock(secondsInDay);
    solveLevel();
    ASSERT_TRUE(player.waitUntil(
        [&] {
            for (const char* button : {"closeAd", "_btnNextLEvel"}) {
                if (player.canTap(button)) player.tap(button);
            }
            return player.canTap("_btnSwapGroup:0");
        },
        60));
    ASSERT_TRUE(player.shows("ROOM 2"));
    player.wait(GetParam());
    // tap is used because press would add a wait of its own to the gap under test.
    player.tap("_btnSwapGroup:0");
    player.wait(0.2f);
    player.tap("_btnSwapGroup:1");
    player.wait(10);
    const Node& card = *ControllerUI::instance->GroupController->CurrentGOItem;
    const ItemGroup& page = *card.get<GroupListMap>()->ListGOitem.at(0)->get<ItemGroup>();
    // Groups count from 0, so 1 is ROOM 2. Its lock being gone and the flag being cleared show
    // together that the unlock ran to its end before the day's card came.
    EXPECT_EQ(page.IDGroup, 1);
    EXPECT_FALSE(page.Lock->activeInHierarchy());
    EXPECT_FALSE(GameManager::instance->isUnlockListGroup);
    EXPECT_TRUE(player.canTap("_btnClaim:1"));
}

INSTANTIATE_TEST_SUITE_P(Gaps, CardSwappedDuringAnUnlock, testing::Values(0.3f, 0.6f, 1.5f, 2.8f));

TEST_F(MenuJourney, BrowsingStopsAtTheLevelReachedAndAnOldLevelCanBeReplayed) {
    launchAt(60);
    playAndGoBack();
    EXPECT_TRUE(player.shows("ROOM 2"));
    // Level 60 lies on the first page of the second group, so the third group's tab, a swipe
    // onwards and the second page's tile must all be refused.
    press("_btnSwapGroup:2");
    swipeBy(-150);
    press("_btnClick:1");
    player.wait(2);
    EXPECT_TRUE(player.shows("ROOM 2")) << "a locked group or page has opened";

    press("_btnClick:0");
    // On the same page as level 60 but one past the newest level, so the page opens and this tile
    // doesn't.
    press("_btnClick:61");
    player.wait(2);
    EXPECT_EQ(player.scene(), ObjectTag::SceneMainMenu) << "a locked level has opened";
    press("_btnBack");
    ASSERT_TRUE(sees("ROOM 2"));
    swipeBy(30);
    EXPECT_TRUE(player.shows("ROOM 2"));
    swipeBy(150);
    EXPECT_TRUE(player.shows("ROOM 1"));
    EXPECT_FALSE(player.shows("ROOM 2"));

    press("_btnClick:1");
    press("_btnClick:7");
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    EXPECT_EQ(player.level(), 7);
    player.wait(1.5f);
    solveLevel();
    relaunch();
    // Winning the replay of level 7 must not move the newest level.
    EXPECT_TRUE(player.shows("LEVEL 60"));
}

TEST_F(MenuJourney, DailyQuestsAndTheirBonusPayOnceADay) {
    launchAt(7);
    // A first run may draw the same quest twice.
    quests().ListQuestDaily[2] = quests().ListQuestDaily[0];
    // Counted by hand: a round adds 300 for its three rows and the bonus once, and nothing else
    // may change the gold.
    int expected = gold();
    // The second return falls on the same day of the month.
    for (const int daysAway : {1, 31, 0}) {
        finishDailyQuests();
        openQuests();
        claimDailyQuests();
        expected += 300 + QuestController::bonusGold;
        EXPECT_EQ(gold(), expected);
        EXPECT_TRUE(player.shows(std::to_string(expected)));
        openQuests();
        // The bonus has already come with the panel closed, so this press must add nothing and
        // `expected` stays as it is.
        press("_btnRewwardBonus");
        player.wait(2);

        relaunch();
        openQuests();
        player.wait(2);
        EXPECT_FALSE(player.canTap("_btnClaim:0") || player.canTap("_btnClaim:2") || player.canTap("_btnGoQuest:0"));
        EXPECT_EQ(gold(), expected);
        closeQuests();
        if (daysAway == 0) break;

        player.moveClock(daysAway * secondsInDay);
        openQuests();
        // Newly drawn quests are unfinished and offer Go, where yesterday's collected rows offered
        // nothing.
        for (const char* row : {"_btnGoQuest:0", "_btnGoQuest:1", "_btnGoQuest:2"}) EXPECT_TRUE(player.canTap(row));
        closeQuests();
    }
}

TEST_F(MenuJourney, AClockPutBackKeepsTheDaysQuestsAndPaysTheirBonusOnce) {
    launchAt(7);
    // Opening the panel makes sure that today's quests are drawn and stamped, so that the clock
    // can then be put back behind their day.
    openQuests();
    closeQuests();
    finishDailyQuests();
    GameManager::SaveDataQuest();
    const Json ready = player.get(GameManager::stDataQuest)["ListQuestDaily"];
    const Json drawn = player.get(ObjectTag::TimeDailyQuest);

    // The stamp is now one day ahead of the clock. That is near enough to hold, so the quests are
    // neither drawn nor stamped again, yet they can still be claimed.
    player.moveClock(-secondsInDay);
    openQuests();
    EXPECT_EQ(player.get(GameManager::stDataQuest)["ListQuestDaily"], ready);
    EXPECT_EQ(player.get(ObjectTag::TimeDailyQuest), drawn);
    const int paid = gold() + 300 + QuestController::bonusGold;
    claimDailyQuests();
    EXPECT_EQ(gold(), paid);

    // Neither the quests' own day nor an earlier one pays their bonus again.
    for (const double step : {secondsInDay, -secondsInDay}) {
        SCOPED_TRACE(step);
        player.moveClock(step);
        openQuests();
        player.wait(2);
        closeQuests();
        player.wait(2);
        EXPECT_EQ(gold(), paid);
    }
    // The clock stands a day behind the quests' stamp after the two steps, so two days forward is
    // the day after it, when new quests are due.
    player.moveClock(2 * secondsInDay);
    openQuests();
    for (const char* row : {"_btnGoQuest:0", "_btnGoQuest:1", "_btnGoQuest:2"}) EXPECT_TRUE(player.canTap(row));
    EXPECT_NE(player.get(ObjectTag::TimeDailyQuest), drawn);
}

// A clock that once ran far ahead left the daily things stamped with its date. A stamp further ahead than a trip
// across time zones explains makes them due at once, and they are stamped from the clock again; a nearer one holds.
TEST_F(MenuJourney, AStampFarAheadOfTheClockMakesTheDailyThingsDueAtOnce) {
    launchAt(27);
    using std::chrono::hours, std::chrono::minutes;
    const LocalTime start = engine().clock().now();
    const LocalTime midnight{std::chrono::local_days{dateOf(start)} + std::chrono::days{1}};
    // The two cases in the middle pin the limit. With the clock at midnight + 1 h, a stamp at
    // midnight + 70 h is 69 h and two dates ahead and still holds. At midnight + 2 h, one at
    // midnight + 74 h is 72 h and three dates ahead and makes things due.
    const struct {
        const char* name;
        LocalTime clock;
        LocalTime stamp;
        bool due;
    } cases[] = {
        {"a day ahead", start, start + hours{24}, false},
        {"an hour ahead across midnight", midnight - minutes{30}, midnight + minutes{30}, false},
        {"two days ahead", midnight + hours{1}, midnight + hours{2 * 24 + 22}, false},
        {"three days ahead", midnight + hours{2}, midnight + hours{3 * 24 + 2}, true},
        {"a month ahead", midnight + hours{3}, addMonths(midnight + hours{3}, 1), true},
        {"in 2099", midnight + hours{4}, *parseLocalTime("2099-03-05T10:00:00"), true},
    };
    for (const auto& [name, clock, stamp, due] : cases) {
        SCOPED_TRACE(name);
        // The shift is taken from the clock as it stands now, which has run on during the last
        // case, so each case starts at its own time.
        player.moveClock(std::chrono::duration<double>(clock - engine().clock().now()).count());
        for (const char* key : {ObjectTag::TimeDailyGift, ObjectTag::TimeDailyQuest, "GiftTree", "timeRewardBonus"})
            StStorageLocal::SetTimeDaily(stamp, key);
        const DataQuest drawn = quests();
        player.restart();
        ASSERT_TRUE(reaches(ObjectTag::SceneMainMenu));
        player.wait(3);
        // The planted date isn't the clock's date, so a stamp of today proves that the gifts were
        // dealt anew. This happens on reaching the main screen, without a press.
        EXPECT_EQ(isStampedToday("GiftTree"), due) << "the tree's gifts";

        openQuests();
        EXPECT_EQ(isStampedToday(ObjectTag::TimeDailyQuest), due) << "the quests";
        EXPECT_EQ(quests().ListQuestDaily != drawn.ListQuestDaily, due);
        if (due) {
            // With the quests their bonus is payable again.
            closeQuests();
            finishDailyQuests();
            const int paid = gold() + 300 + QuestController::bonusGold;
            openQuests();
            claimDailyQuests();
            EXPECT_EQ(gold(), paid);
        } else {
            closeQuests();
        }

        press("_btnDailyGift");
        EXPECT_EQ(player.waitUntil([&] { return player.canTap("_btnClaim:1"); }, 3), due) << "the card";
    }
}

// The quests of a new day are drawn as the game first sees it, so that its first win counts towards them and opening
// the panel afterwards keeps what was counted.
TEST_F(MenuJourney, TheFirstWinOfANewDayCountsTowardsThatDaysQuests) {
    launchAt(30);
    openQuests();
    closeQuests();
    player.moveClock(secondsInDay);
    // Starting the game is enough to draw the new day's quests. relaunch also stamps the day's
    // card as had, so no card gets in the way of the presses below.
    relaunch();
    ASSERT_TRUE(isStampedToday(ObjectTag::TimeDailyQuest));
    // What is drawn depends on chance, so one known quest takes its place. It asks for two wins,
    // and the single win below has to read 1/2.
    quests().ListQuestDaily = {{101, "Win 2 levels", "", 2, 0, TypeGift::Gold, 30, false, TypeQuest::LevelComplete}};
    GameManager::SaveDataQuest();

    press("_btnPlay");
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    player.wait(1.5f);
    solveLevel();
    fromTheWinToTheMainScreen();
    openQuests();
    EXPECT_TRUE(sees("1/2"));
    ASSERT_EQ(quests().ListQuestDaily.size(), 1U);
    EXPECT_EQ(quests().ListQuestDaily[0].CurrentQuest, 1);
}

TEST_F(MenuJourney, AWinJustAfterMidnightCountsTowardsTheNewDaysQuests) {
    launchAt(30);
    // The whole pool is drawn, so that the new day's list holds a quest that the win counts towards.
    GameManager::instance->CountDailyQuest = 100;
    moveClockToBeforeMidnight(30);
    press("_btnPlay");
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    player.wait(1.5f);
    const std::vector<std::string> words = answers();
    // Leaves out the first answer, so that the level can be won by swiping it after midnight.
    for (std::size_t k = 1; k < words.size(); ++k) player.swipe(words[k]);
    const DataQuest before = quests();
    // Twice the 30 s that were left before midnight, so the level is still open when the day
    // changes.
    player.wait(60);
    EXPECT_EQ(quests(), before) << "a new day alone counts nothing";
    player.swipe(words[0]);
    ASSERT_TRUE(player.waitUntil([] { return GameController::instance->isCheckWin; }));

    EXPECT_TRUE(isStampedToday(ObjectTag::TimeDailyQuest));
    const std::vector<ItemQuest> counted = quests().ListQuestDaily;
    // 101 is the ID that the test above gives to the quest for won levels.
    const auto wins = std::ranges::find(counted, 101, &ItemQuest::ID);
    ASSERT_NE(wins, counted.end());
    EXPECT_EQ(wins->CurrentQuest, 1);
    fromTheWinToTheMainScreen(true);
    openQuests();
    // Opening the panel must not draw the quests again, or the counted win would be lost.
    EXPECT_EQ(quests().ListQuestDaily, counted);
}

// Quests claimed just after midnight were drawn the day before, and so is their bonus paid.
TEST_F(MenuJourney, ABonusPaidJustAfterMidnightLeavesTheNewDaysBonusDue) {
    launchAt(30);
    moveClockToBeforeMidnight(60);
    finishDailyQuests();
    openQuests();
    // The panel was opened about 60 s before midnight, so after 84 s the new day is some 24 s old
    // and yesterday's quests are still on the panel.
    player.wait(84);
    int expected = gold() + 300 + QuestController::bonusGold;
    claimDailyQuests();
    EXPECT_EQ(gold(), expected);

    // Opening the panel again draws the new day's quests. It is closed before they are finished by
    // hand, so that the next opening shows them ready to claim.
    openQuests();
    closeQuests();
    ASSERT_TRUE(isStampedToday(ObjectTag::TimeDailyQuest));
    finishDailyQuests();
    openQuests();
    // The bonus paid after midnight belongs to yesterday's quests. Booked on the new day, it would
    // show this mark and keep back the second bonus.
    EXPECT_FALSE(QuestController::instance->bonusPaidMark->activeInHierarchy());
    expected += 300 + QuestController::bonusGold;
    claimDailyQuests();
    EXPECT_EQ(gold(), expected);
}

// A stamp that cannot be read as a time counts as long ago: its daily thing is due, and it is stamped as it is dealt.
TEST_F(MenuJourney, ADamagedDailyStampMakesItsThingDue) {
    launchAt(30);
    const Json damages[] = {"", "garbage", 12345, "-5", "3155378976000000000", "99999999999999999999", "6.39e17"};
    for (const Json& damaged : damages) {
        SCOPED_TRACE(damaged.dump());
        // Empty gift lists and a quest with the ID 999 serve as marks: if they are still there
        // after the restart, nothing was dealt.
        for (DataTree& tree : GameManager::currrentTreeValue.ListDataTree) tree.ListGift.clear();
        GameManager::saveTrees();
        quests().ListQuestDaily = {{999, "Old", "", 1, 0, TypeGift::Gold, 1, false, TypeQuest::LevelComplete}};
        GameManager::SaveDataQuest();
        player.put(storedKeys::piggyCoins, 250);
        for (const char* key :
             {ObjectTag::TimeDailyGift, ObjectTag::TimeDailyQuest, "GiftTree", storedKeys::piggyLastPayout})
            player.put(key, damaged);
        player.restart();
        ASSERT_TRUE(reaches(ObjectTag::SceneMainMenu));
        player.wait(3);

        EXPECT_FALSE(GameManager::currrentTreeValue.ListDataTree[0].ListGift.empty()) << "the tree's gifts";
        EXPECT_TRUE(isStampedToday("GiftTree"));
        EXPECT_NE(quests().ListQuestDaily[0].ID, 999) << "the quests";
        EXPECT_TRUE(isStampedToday(ObjectTag::TimeDailyQuest));
        press("_btnDailyGift");
        EXPECT_TRUE(player.waitUntil([&] { return player.canTap("_btnClaim:1"); }, 3)) << "the card";

        // The piggy bank belongs to the word scene, so its stamp can be checked only in a level.
        // It was filled with 250 coins above, which is just what the payout has to add.
        openLevel(30);
        EXPECT_TRUE(player.waitUntil([] { return UIGamePlayController::instance->isEniblePiggyBank; }, 3))
            << "the piggy bank";
        const int paid = gold() + 250;
        press("_btnPiggyBank");
        EXPECT_TRUE(player.waitUntil([&] { return gold() == paid; }, 3));
        EXPECT_TRUE(isStampedToday(storedKeys::piggyLastPayout));
    }
}

TEST_F(MenuJourney, AMainQuestWonInPlayIsClaimedAndMakesWayForTheNext) {
    launchAt(2);
    // Both quests start at 0. Far needs 9 and Near only 1, so the win finishes Near alone, which
    // then has to take row 0 although it stands second in the list.
    quests().ListQuestMain = {{1, "Far", "", 9, 0, TypeGift::Gold, 70, false, TypeQuest::ReachLevel},
                              {2, "Near", "", 1, 0, TypeGift::HintPick, 2, false, TypeQuest::ReachLevel}};
    GameManager::moveCursorTo(1);
    openQuests();
    press("_btnMainQuest");
    press("_btnGoQuest:0");
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    EXPECT_EQ(player.level(), 2);
    player.wait(1.5f);
    solveLevel();

    relaunch();
    openQuests();
    press("_btnMainQuest");
    EXPECT_TRUE(player.shows("Near"));
    EXPECT_FALSE(player.shows("All done!"));
    press("_btnClaim:0");
    EXPECT_EQ(player.get("Autosave")["CountHintPick"], 2);
    EXPECT_EQ(player.get("stDataQuest")["ListQuestMain"][1]["isCollect"], true);
    // Nine is Far's target, so it is finished while the panel is open and can be claimed as soon
    // as its row takes Near's place.
    quests().ListQuestMain[0].CurrentQuest = 9;
    EXPECT_TRUE(sees("Far"));

    // Leaving the tab in the middle of the wait must not leave the last row standing.
    const int before = gold();
    press("_btnClaim:0");
    press("_btnDailyQuest");
    press("_btnMainQuest");
    player.wait(0.1f);
    EXPECT_FALSE(player.shows("Far"));
    EXPECT_TRUE(sees("All done!"));
    EXPECT_EQ(gold(), before + 70);
    // The store already holds 70 more, but the counter still shows the old amount until the coins
    // arrive, so the old number is the one to look for.
    EXPECT_TRUE(isDrawnOver(std::to_string(before), "QUESTS")) << "the counter is lifted to take the coins";
}

TEST_F(MenuJourney, TheGiftButtonAndItsDotWaitForANewDay) {
    launchAt(7);
    const Handle<Node> dot = ListMapController::instance->NotifiDaily;
    EXPECT_FALSE(dot->activeInHierarchy());
    press("_btnDailyGift");
    player.wait(1);
    EXPECT_TRUE(player.shows("tomorrow"));
    // With the card already had today, the button only shows a note and must not change the panel.
    EXPECT_EQ(GameManager::instance->CurrentPanel, EventID::MainMenu);

    player.moveClock(31 * secondsInDay);
    // The dot has to notice the new day by itself within about a second, while the main screen
    // stays open.
    player.wait(1.1f);
    EXPECT_TRUE(dot->activeInHierarchy());
    press("_btnDailyGift");
    EXPECT_EQ(GameManager::instance->CurrentPanel, EventID::PanelDailyGift);
}

TEST_F(MenuJourney, TheShopOpenedFromTheLevelListLeadsBackToTheBrowser) {
    launchAt(7);
    playAndGoBack();
    press("_btnClick:0");
    player.wait(2);
    press("_btnShop");
    // Close has to be pressed twice before the browser is back.
    for (int page = 0; page < 2; ++page) {
        player.wait(1);
        press("Close");
    }
    EXPECT_TRUE(sees("ROOM 1"));
}

TEST_F(MenuJourney, TheMainScreenOpensAgainAfterBeingClosedHalfOpen) {
    launchAt(7);
    player.moveClock(secondsInDay);
    engine().scenes.load(ObjectTag::SceneMainMenu);
    player.wait(0.1f);
    ASSERT_TRUE(arrivesAt("_btnDailyGift"));
    player.wait(0.6f);
    // The buttons are within reach here, but the main screen's opening has not finished. Without
    // this check the test could pass without ever closing it half open.
    ASSERT_FALSE(MainUIController::instance->isEnibleClick);
    press("_btnDailyGift");
    player.wait(2);
    // Back on the day of the card's stamp, so that no card is due when the main screen opens
    // again.
    player.moveClock(-secondsInDay);
    press("_btnBack");
    player.wait(3);
    press("_btnSetting");
    EXPECT_TRUE(arrivesAt("_btnHelp"));
}

TEST_F(MenuJourney, TheFirstOpeningIsHeldBackUntilTheLogoHasBeenSeen) {
    launchAt(7);
    player.moveClock(secondsInDay);
    player.restart();
    ASSERT_TRUE(reaches(ObjectTag::SceneMainMenu));
    player.wait(0.15f);
    EXPECT_FALSE(MainUIController::instance->node().active());

    // Leaves before the logo, so that the held-back opening has to run a second time.
    press("_btnDailyGift");
    player.wait(2);
    // An opening that was cut off before the logo must not count as the first one, so the flag has
    // to be set still.
    ASSERT_TRUE(GameManager::instance->isFirst);
    player.moveClock(-secondsInDay);
    press("_btnBack");
    player.wait(4);
    EXPECT_FALSE(GameManager::instance->isFirst);
    // Once the first opening is done nothing is held back: the screen must be active as soon as
    // Back leaves the settings, without any wait.
    press("_btnSetting");
    player.wait(1);
    press("_btnBack");
    EXPECT_TRUE(MainUIController::instance->node().active());
}

TEST_F(MenuJourney, ADueCardComesUpOverTheBrowserWhichStaysUnderneath) {
    launchAt(7);
    press("_btnPlay");
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    player.moveClock(secondsInDay);
    player.wait(1.5f);
    press("_btnBackToMenu");
    ASSERT_TRUE(player.waitUntil([] { return GameManager::instance->CurrentPanel == EventID::PanelDailyGift; }));
    player.wait(2);
    EXPECT_TRUE(isDrawnOver("DAILY LUCKY CARD", "ROOM 1"));
    press("_btnBack");
    EXPECT_TRUE(arrivesAt("_btnClick:1"));
    // Back closes only the card. What lies under it is the browser, and the main screen must not
    // have come up instead.
    EXPECT_FALSE(player.canTap("_btnPlay"));
}

TEST_F(MenuJourney, TheRatePromptAfterAnUnlockLeavesOneScreenBehindIt) {
    launchAt(25);
    GameManager::instance->isUnlockListGroup = true;
    player.put("isShowRate", true);
    playAndGoBack();
    press("CloseNorate");
    // Closing the prompt leads to the main screen here, and the browser must not stay visible
    // behind it.
    ASSERT_TRUE(arrivesAt("_btnPlay"));
    player.wait(1);
    EXPECT_FALSE(player.shows("ROOM 1"));
}

TEST_F(MenuJourney, TheRatePromptAfterAnUnlockWaitsForTheDailyCardToClose) {
    launchAt(25);
    player.put("isShowRate", true);
    GameManager::instance->isUnlockListGroup = true;
    backToTheBrowserUnderANewDaysCard();
    // A failed ASSERT inside a helper ends only the helper, so the test has to stop itself before
    // it goes on from the wrong screen.
    ASSERT_FALSE(HasFatalFailure());
    // Both are due, and the card came first. The prompt has to stay away for as long as the card
    // is up, and appears once Back has closed it.
    EXPECT_FALSE(player.waitUntil([&] { return player.shows("How do you like"); }, 5));
    press("_btnBack");
    EXPECT_TRUE(arrivesAt("btnStar:1"));
    EXPECT_FALSE(player.canTap("_btnClaim:1"));
    press("CloseNorate");
    EXPECT_TRUE(arrivesAt("_btnClick:0"));
}

// A popup that comes up by itself waits while a panel that the player opened is up, and comes once it has closed.
TEST_F(MenuJourney, TheDaysCardAndTheRatePromptWaitForQuestsOpenedBeforeThem) {
    launchAt(30);
    player.put("isShowRate", true);
    relaunch();
    ASSERT_TRUE(arrivesAt("_btnQuest"));
    // Its 1.5 s are almost up.
    player.tap("_btnQuest");
    EXPECT_FALSE(player.waitUntil([&] { return player.canTap("btnStar:1"); }, 3));
    EXPECT_TRUE(player.canTap("_btnMainQuest"));
    press("_btnBack");
    EXPECT_TRUE(arrivesAt("btnStar:1"));

    // The card left uncollected comes back each time the main screen does, and waits for Quests as well.
    player.put("isShowRate", false);
    player.moveClock(secondsInDay);
    // relaunch would stamp the day's card as had, so a plain restart is needed to keep it due.
    player.restart();
    ASSERT_TRUE(arrivesAt("_btnDailyGift"));
    press("_btnDailyGift");
    press("_btnBack");
    // Back has just brought up the main screen again. 1.2 s is short of the 1.5 s after which a
    // popup comes by itself, so Quests gets there first.
    player.wait(1.2f);
    player.tap("_btnQuest");
    EXPECT_FALSE(player.waitUntil([&] { return player.canTap("_btnClaim:1"); }, 3));
    EXPECT_TRUE(player.canTap("_btnMainQuest"));
    press("_btnBack");
    EXPECT_TRUE(arrivesAt("_btnClaim:1"));
}

/// Presses at random and without patience, with the daily card and the rate prompt cutting in.
class ImpatientPlayer : public MenuJourney, public testing::WithParamInterface<int> {
protected:
    void pressAnything() {
        if (const auto buttons = player.buttons(); !buttons.empty()) {
            // Tabs and tiles are many, and would crowd out the buttons that change the panel.
            std::set<std::string> kinds;
            // Cuts each name at its colon, so _btnClick:0 and _btnClick:7 are one kind. A name
            // without a colon is kept whole. Drawing a kind first gives Back the same chance as a
            // page full of tiles.
            for (const Driver::Seen& button : buttons) kinds.insert(button.name.substr(0, button.name.find(':')));
            const std::string kind = *std::next(kinds.begin(), chance.range(0, static_cast<int>(kinds.size())));
            std::vector<std::string> names;
            for (const Driver::Seen& button : buttons) {
                if (button.name.starts_with(kind)) names.push_back(button.name);
            }
            // The trail collects the presses in order and is printed when a check fails. The tap
            // reads its last word back, which relies on button names having no spaces.
            trail += " " + chance.pick(names);
            player.tap(trail.substr(trail.rfind(' ') + 1));
        }
        player.wait(chance.pick(pauses));
    }
    /// The other scenes have journeys of their own.
    void stayInMenu() {
        if (player.scene() == ObjectTag::SceneMainMenu) return;
        // Coming back with an unlock waiting half of the time mixes unlocks in with the other
        // popups.
        GameManager::instance->isUnlockListGroup = chance.value() < 0.5f;
        engine().scenes.load(ObjectTag::SceneMainMenu);
        player.wait(0.05f);
    }
    static int screensShown() {
        const ControllerUI& menu = *ControllerUI::instance;
        // Adds up three truth values, one each for the main screen, the browser and the level
        // list. Above 1 means that two of them lie over each other.
        return menu.MainController->ListGoMain[MainUIController::playItem]->activeInHierarchy() +
               menu.GroupController->node().active() + menu.PageController->node().active();
    }

    // Zero stands twice among the eight, so that many presses follow the last one without any time
    // between.
    static constexpr float pauses[] = {0, 0, 0.05f, 0.1f, 0.25f, 0.5f, 0.8f, 1.5f};
    // Seeded from the parameter, so that a failing run can be repeated with the same choices.
    Random chance{static_cast<std::uint64_t>(GetParam())};
    std::string trail;
};

TEST_P(ImpatientPlayer, IsNeverLeftWithNothingToPress) {
    launchAt(20);
    player.put("isShowRate", true);
    // Seeds 2, 4 and 6 play with a new day's card due; the odd ones play without it.
    if (GetParam() % 2 == 0) player.moveClock(secondsInDay);
    for (int round = 0; round < 25; ++round) {
        for (int presses = chance.range(1, 7); presses > 0; --presses) {
            pressAnything();
            stayInMenu();
        }
        player.wait(1);
        stayInMenu();
        // Screens may overlap while one gives way to another, so they get the second above and one
        // more to settle. None at all is allowed, since a panel may be up instead.
        ASSERT_TRUE(player.waitUntil([&] { return screensShown() <= 1; }, 1)) << trail;
        player.wait(1);
        ASSERT_TRUE(player.waitUntil([&] { return !player.buttons().empty(); }, 8)) << trail;
    }
}

// Range leaves out its end, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, ImpatientPlayer, testing::Range(1, 7));

} // namespace
} // namespace spellbough
