/*
 * Plays whole levels through the driver and checks the display around the board: hint prices,
 * popups, the piggy bank, advertisements and the rate prompt. A test usually sets stored flags or
 * gold first and then opens a level, because the popups are decided as the level opens. Stored
 * gold and shown gold are compared separately, since a payout is stored at once and counted up on
 * screen later. The tests also check that the wheel comes back only when no popup is open or on
 * its way.
 */
#include "Journey.h"
#include "core/GlobalVariable.h"
#include "core/StoredKeys.h"
#include "ingame/AnimationController.h"
#include "ingame/UIGamePlayController.h"

namespace spellbough {
namespace {

// In seconds, the unit in which the tests move the clock.
constexpr double hour = 3600;

class DisplayJourney : public Journey {
protected:
    DisplayJourney() { skipIntroductions(); }

    // Reads the current instance on each call, because a restart or a newly opened level replaces
    // the display. It needs a level scene to be open.
    static UIGamePlayController& display() { return *UIGamePlayController::instance; }
};

// The first press uses up the free hint and leaves 100 gold; the second costs exactly 100 and
// leaves 0. After that no hint can be paid for.
TEST_F(DisplayJourney, AHintTakesAFreeOneThenExactlyItsPriceThenLeadsToTheShopOnce) {
    GameManager::currentData.Gold = 100;
    GameManager::currentData.CountHintRandom = 1;
    openLevel(27);
    int shopOpenings = 0;
    // Connected after the level has opened, because the signal belongs to this scene's shop panel.
    display().PanelShop.Open.connect([&] { ++shopOpenings; });

    // The button's second child stays hidden while a free hint is left and appears once it is
    // spent.
    EXPECT_FALSE(display().btnHintRandom->child(1).active());
    press("_btnHint");
    EXPECT_EQ(gold(), 100);
    EXPECT_TRUE(display().btnHintRandom->child(1).active());
    press("_btnHint");
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(shownGold(), 0);

    // Three hints are tapped in a row with no gold. Together they may open the shop once, and the
    // stored cells must stay at the two already revealed.
    for (const char* hint : {"_btnHint", "_btnHinChoose", "_btnHinGreat"}) player.tap(hint);
    player.wait(1);
    EXPECT_EQ(player.get("currentLevelSave")["ListIndexWord"].size(), 2U);
    EXPECT_EQ(shopOpenings, 1);
    EXPECT_FALSE(player.canSwipe());
    EXPECT_FALSE(player.canTap("_btnShop"));
    press("Close");
    press("Close:1");
    EXPECT_TRUE(player.waitUntil([&] { return player.canSwipe(); }, 1));
    EXPECT_TRUE(player.canTap("_btnShop"));
}

// Gold starts at 200 and the gift adds 360. The level before shows no gift, and a restart before
// it is taken must not lose it.
TEST_F(DisplayJourney, TheLevel12GiftWaitsUntilTakenIsStoredAtOnceAndCountsUpWhenItLands) {
    player.put(storedKeys::level12Gift, true);
    openLevel(11);
    EXPECT_TRUE(player.canSwipe());
    openLevel(12);
    EXPECT_FALSE(player.canSwipe());
    player.restart();

    openLevel(12);
    press("_btnClosePanelLevel12");
    // A second tap on the closing panel must not pay again: the stored gold stays at 560.
    player.tap("_btnClosePanelLevel12");
    EXPECT_EQ(gold(), 560);
    player.wait(0.9f);
    // The stored gold already has the gift, but the counter waits for the coins to land. It then
    // passes through values between 200 and 560 instead of jumping.
    EXPECT_EQ(shownGold(), 200);
    EXPECT_TRUE(player.waitUntil([] { return shownGold() > 200 && shownGold() < 560; }, 1));
    player.wait(0.5f);
    EXPECT_EQ(shownGold(), 560);
    EXPECT_TRUE(player.waitUntil([&] { return player.canSwipe(); }, popupGoneSeconds));

    // The gift was taken on level 12, so the next level opens with the wheel free.
    openLevel(13);
    EXPECT_TRUE(player.canSwipe());
}

TEST_F(DisplayJourney, PopupsThatComeUpTogetherComeOneAfterTheOther) {
    // Each row pairs the gift with a second popup that is due on the same level, with the title
    // and close button to find it by.
    const struct {
        int level;
        const char *secondFlag, *secondTitle, *secondClose;
    } pairs[] = {{12, storedKeys::pickHintCard, "PICK A CELL", "_btnCloseHintChoose"},
                 {25, storedKeys::piggyIntroduction, "PIGGY BANK", "_btnClosePanelPiggyBank"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.level);
        // Set again for every row, because the row before has taken the gift.
        player.put(storedKeys::level12Gift, true);
        player.put(pair.secondFlag, true);
        openLevel(pair.level);
        ASSERT_TRUE(sees("A GIFT FOR YOU"));
        // Long enough for the second popup to show itself if it didn't wait for the gift.
        player.wait(2);
        EXPECT_FALSE(player.shows(pair.secondTitle));
        press("_btnClosePanelLevel12");
        ASSERT_TRUE(sees(pair.secondTitle));
        EXPECT_FALSE(player.shows("A GIFT FOR YOU"));
        // The wheel has to stay off through the change from one popup to the next, not only while
        // the gift is open.
        EXPECT_FALSE(player.canSwipe());
        press(pair.secondClose);
        EXPECT_TRUE(player.waitUntil([&] { return player.canSwipe(); }, 2));
    }
}

// The gift and the rate prompt both come up by themselves as the level opens: the gift first, the prompt after it.
TEST_F(DisplayJourney, TheRatePromptWaitsForTheOneTimeGiftToClose) {
    for (const int level : {16, 26}) {
        SCOPED_TRACE(level);
        reachLevel(level);
        player.put(storedKeys::level12Gift, true);
        player.put(storedKeys::ratePrompt, true);
        // The flags are stored before the relaunch, and the level is then entered from the menu as
        // a player would, so both popups are decided on a fresh start.
        relaunch();
        press("_btnPlay");
        ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
        ASSERT_TRUE(sees("A GIFT FOR YOU"));
        player.wait(2);
        EXPECT_FALSE(player.shows("How do you like"));
        press("_btnClosePanelLevel12");
        ASSERT_TRUE(sees("How do you like"));
        EXPECT_FALSE(player.shows("A GIFT FOR YOU"));
        EXPECT_FALSE(player.canSwipe());
        press("CloseNorate");
        EXPECT_TRUE(player.waitUntil([&] { return player.canSwipe(); }, 2));
    }
}

// The player may open a panel while the gift is on its way. The gift waits for it, and the wheel waits for the gift.
TEST_F(DisplayJourney, APanelThatThePlayerOpensBeforeAPopupArrivesStaysOnTopAndTheWheelWaitsForThePopup) {
    // The bonus panel stays open for two seconds to show that the gift keeps waiting. The hint
    // choice is ended at once by picking a cell.
    const struct {
        const char *open, *close;
        float keptOpen;
    } panels[] = {{"_btnShowBonusWord", "_btnBack", 2}, {"_btnHinChoose", "_btnShow:0", 0}};
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.open);
        player.put(storedKeys::level12Gift, true);
        reachLevel(16);
        loadLevel(16);
        // Short enough that the gift is decided but not yet on screen when the panel opens.
        player.wait(0.1f);
        press(panel.open);
        player.wait(panel.keptOpen);
        EXPECT_FALSE(player.shows("A GIFT FOR YOU"));
        press(panel.close);
        // Closing the panel leaves the wheel off for the gift on its way.
        EXPECT_FALSE(player.waitUntil([&] { return player.canSwipe(); }, 0.5f));
        ASSERT_TRUE(sees("A GIFT FOR YOU"));
        press("_btnClosePanelLevel12");
        EXPECT_TRUE(player.waitUntil([&] { return player.canSwipe(); }, 3));
    }
}

// The introduction leaves 250 coins in the bank. The first payout takes the gold from 200 to 450,
// and the 10 coins of the next win bring it to 460 a day later.
TEST_F(DisplayJourney, ThePiggyBankPaysOnceADayAndLosesNothingToAKill) {
    player.put(storedKeys::piggyIntroduction, true);
    openLevel(26);
    pressTwice("_btnClosePanelPiggyBank");
    player.wait(3);
    EXPECT_EQ(display().txtCountPiggybank->text, "250");
    EXPECT_FALSE(player.canTap("_btnWatchVideo"));

    press("_btnPiggyBank");
    // The second tap must not pay again, and the restart comes while the screen still shows 200.
    // The stored 450 shows that the payout doesn't depend on the coins' flight.
    player.tap("_btnPiggyBank");
    EXPECT_EQ(shownGold(), 200);
    player.restart();
    EXPECT_EQ(gold(), 450);

    openLevel(26);
    // The day's wait was stored with the payout, so it still runs after the restart.
    EXPECT_TRUE(player.shows("23:59:"));
    solveLevel();
    ASSERT_TRUE(player.waitUntil([&] { return player.canTap("_btnNextLEvel"); }));
    EXPECT_EQ(display().txtCountPiggybank->text, "10");
    // One hour short of the day, the tap must pay nothing. The next hour completes the wait.
    player.moveClock(23 * hour);
    player.tap("_btnPiggyBank");
    EXPECT_EQ(gold(), 450);

    player.moveClock(hour);
    // The clock moves at once, but the display needs a moment to notice that the bank is due.
    ASSERT_TRUE(player.waitUntil([] { return display().isEniblePiggyBank; }, 2));
    player.tap("_btnPiggyBank");
    EXPECT_TRUE(player.waitUntil([] { return shownGold() == 460; }, 3));
    EXPECT_EQ(player.get(storedKeys::piggyCoins), 0);
}

// A win that adds no coins could leave the bank off the screen. As it is due, its button must be
// there and pay all 250, from 200 to 450.
TEST_F(DisplayJourney, ADuePiggyThatAWinDoesNotFeedStaysWithinReachOnTheLevelCompleteScreen) {
    player.put(storedKeys::piggyCoins, 250);
    openLevel(6);
    player.moveClock(25 * hour);
    openLevel(6);
    solveLevel();
    ASSERT_TRUE(player.waitUntil([&] { return player.canTap("_btnNextLEvel"); }));
    EXPECT_FALSE(GameController::instance->settlement->feedsPiggy);
    ASSERT_TRUE(player.canTap("_btnPiggyBank"));
    player.tap("_btnPiggyBank");
    EXPECT_EQ(gold(), 450);
}

TEST_F(DisplayJourney, AFullPiggyKeepsHoppingAndPaysNoMoreThanItHolds) {
    // More than the bank may pay: 640 coins give only 500, so the gold goes from 200 to 700.
    player.put(storedKeys::piggyCoins, 640);
    openLevel(26);
    player.moveClock(25 * hour);
    openLevel(26);
    // Waits long enough to tell a repeating animation from one that plays once and finishes.
    player.wait(6);
    EXPECT_EQ(display().aminPiggy->state(), "full");
    EXPECT_FALSE(display().aminPiggy->isFinished());
    press("_btnPiggyBank");
    player.wait(0.1f);
    EXPECT_EQ(gold(), 700);
    EXPECT_EQ(display().aminPiggy->state(), "off");
}

TEST_F(DisplayJourney, AWatchedVideoPays) {
    openLevel(26);
    press("_btnWatchVideo");
    // The advertisement can be closed only after its full time, so the wait goes slightly beyond
    // it. The reward is 25 gold.
    player.wait(HouseAds::rewardedSeconds + 0.1f);
    press("closeAd");
    EXPECT_TRUE(player.waitUntil([] { return shownGold() == 225; }, 1));
    EXPECT_EQ(gold(), 225);
}

// The advertisement on a return to the game that waits behind a panel goes along when the player leaves the scene, and
// waits again in the next one, which comes in first.
TEST_F(DisplayJourney, TheReturnsAdvertisementThatWaitsBehindAPanelWaitsAgainInTheNextScene) {
    openLevel(30);
    // Passes the advertisement interval, so that the return below is due one.
    player.wait(GlobalVariable::defaultAdInterval);
    // The settings panel is open before the game is minimised, which is what makes the
    // advertisement wait.
    press("_btnSetting");
    player.minimise();
    player.restore();
    player.wait(1);
    EXPECT_FALSE(player.canTap("closeAd"));
    press("_btnMainHome");
    ASSERT_TRUE(reaches(ObjectTag::SceneMainMenu));
    // Nothing may cover the menu while it is still coming in; the advertisement has to follow
    // within the next two seconds.
    EXPECT_FALSE(player.waitUntil([&] { return player.canTap("closeAd"); }, 0.9f));
    EXPECT_TRUE(player.waitUntil([&] { return player.canTap("closeAd"); }, 2));
}

TEST_F(DisplayJourney, TheChallengeIntroductionGivesTheBoardBack) {
    player.put(storedKeys::challengeIntroduction, true);
    openLevel(10);
    EXPECT_FALSE(player.canSwipe());
    // Pressed twice to show that a repeated close does no harm to the board's return.
    pressTwice("_btnClosepanelChallegne");
    player.wait(popupGoneSeconds);
    EXPECT_TRUE(player.canSwipe());
    EXPECT_EQ(player.get(storedKeys::challengeIntroduction), false);
}

TEST_F(DisplayJourney, TheRatePromptComesEveryFifthLevelFrom16UntilItHasBeenShown) {
    // The prompt is due on 16, then 21, but not on 11, 15 or 17. Level 21 stays quiet if it was
    // shown before, and level 26 if the stored flag forbids it.
    const struct {
        int level;
        bool allowed;
        int shownBefore;
        bool asks;
    } cases[] = {{11, true, 0, false}, {15, true, 0, false}, {16, true, 0, true},  {17, true, 0, false},
                 {21, true, 0, true},  {21, true, 1, false}, {26, false, 0, false}};
    for (const auto& [level, allowed, shownBefore, asks] : cases) {
        player.put(storedKeys::ratePrompt, allowed);
        GameManager::instance->CountShowRate = shownBefore;
        loadLevel(level);
        player.step();
        bool asked = false;
        // Connected one step into the level and before the wait, so a prompt raised during those
        // 0.6 seconds is noticed.
        display().PanelRate.Initialize.connect([&] { asked = true; });
        player.wait(0.6f);
        EXPECT_EQ(asked, asks) << level;
    }
}

TEST_F(DisplayJourney, AnEarlyLevelNudgesAStuckPlayerTowardTheRandomHint) {
    openLevel(3);
    // Starts the countdown by a direct call. The checks at 2.9 and 3.1 seconds put the warning at
    // about three seconds, neither earlier nor later.
    display().iUpdateWarning();
    player.wait(2.9f);
    EXPECT_NE(AnimationController::instance->btnHint->state(), "Warning");
    player.wait(0.2f);
    EXPECT_EQ(AnimationController::instance->btnHint->state(), "Warning");
}

TEST_F(DisplayJourney, LeavingStopsTheButtonsAndKeepsAWaitingPopupForAnotherDay) {
    player.put(storedKeys::piggyIntroduction, true);
    reachLevel(26);
    loadLevel(26);
    // Leaves while the introduction is still on its way.
    player.wait(0.8f);
    player.tap("_btnBackToMenu");
    // Buttons tapped during the exit must do nothing, so the gold stays at 200. The flag stays set
    // because the popup was never seen.
    for (const char* button : {"_btnHint", "_btnKnowledge"}) player.tap(button);
    EXPECT_TRUE(reaches(ObjectTag::SceneMainMenu));
    EXPECT_EQ(gold(), 200);
    EXPECT_EQ(player.get(storedKeys::piggyIntroduction), true);
}

TEST_F(DisplayJourney, NoFlurryOfPressesAndSwipesLeavesThePlayerStuck) {
    // A fixed seed, so that a round that fails can be played again.
    Random fingers(7);
    for (int round = 0; round < 21; ++round) {
        SCOPED_TRACE(round);
        // The 21 rounds go through these seven levels three times, each time with other flags,
        // gold and presses.
        constexpr std::array levels{1, 5, 8, 10, 12, 18, 25};
        player.restart();
        for (const char* flag : wordSceneIntroductions) player.put(flag, fingers.value() < 0.5f);
        GameManager::currentData.Gold = fingers.range(0, 900);
        // Clears the level's saved progress, so that no round starts from the cells of an earlier
        // one.
        player.put("currentLevelSave", Json::object());
        reachLevel(levels[round % levels.size()]);
        loadLevel(levels[round % levels.size()]);
        player.step();

        // Ends early when no level is open any more.
        for (int action = 0; action < 25 && player.level(); ++action) {
            auto buttons = player.buttons();
            // The way back to the menu is left out of the draw, or many rounds would end before
            // much had happened on the board.
            std::erase_if(buttons, [](const Driver::Seen& button) {
                return button.name == "_btnKnowledge" || button.name == "_btnBackToMenu";
            });
            // About four actions in ten swipe a bonus word. The others tap a button that is on
            // screen, and do nothing if there is none.
            if (fingers.value() < 0.4f)
                player.swipe(fingers.pick(GameController::instance->ListWordBonus).word);
            else if (!buttons.empty())
                player.tap(fingers.pick(buttons).name);
            // Short, uneven pauses let the next action fall in the middle of an animation or a
            // closing popup.
            player.wait(fingers.range(0.f, 0.4f));
        }
        // Gives popups and flights time to settle before the state is judged.
        player.wait(3);
        // A level that was left or a wheel that works is a good end. Otherwise something must be
        // covering the display, and the checks below look for it.
        if (!player.level() || player.canSwipe()) continue;
        // Whatever keeps swiping off has to be in front of the display, and to have a button.
        EXPECT_FALSE(player.canTap("_btnBackToMenu"));
        EXPECT_TRUE(player.waitUntil([&] { return !player.buttons().empty(); }));
    }
}

} // namespace
} // namespace spellbough
