/*
 * Follows the word game's introductions: the guided first level and the cards that present a
 * button at a later level. The tests act through the driver and judge by the texts shown, by
 * whether swipes and buttons respond, and by the stored flags and hint counts. Because progress is
 * stored, a reload continues from the words already found unless the level save is cleared first.
 */
#include "Journey.h"
#include "core/StoredKeys.h"
#include "ingame/TutorialController.h"
#include "ingame/UIGamePlayController.h"
#include "support/Strokes.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

class TutorialJourney : public Journey {
protected:
    static const TutorialController& tutorial() { return *UIGamePlayController::instance->PanelTutorial; }
    // The tutorial moves the play area under another parent while it guides the player, so being
    // back under the normal one shows that it has let go.
    static bool isPlayAreaHome() { return tutorial().goUI->parent() == tutorial().tranUINormal.get(); }

    /// Opens a level with every introduction but one behind the player.
    void openWithOnly(const char* flag, int level) {
        // The order matters: skipping afterwards would put the chosen introduction behind the
        // player as well.
        skipIntroductions();
        player.put(flag, true);
        openLevel(level);
    }
};

TEST_F(TutorialJourney, ANewPlayerFollowsTheHandThroughLevelOneToLevelTwo) {
    ASSERT_TRUE(sees("spell CAT"));
    EXPECT_FALSE(player.canTap("_btnHint"));
    // A finger that stays on the hand spells the word.
    for (const Handle<Node>& hand : {tutorial().imageHand, tutorial().imageHandStep2}) {
        ASSERT_TRUE(player.waitUntil([&] { return hand->active(); }));
        // The hand hides at the touch, yet its node keeps moving. Reading its position in each
        // frame therefore draws the word along the path it shows.
        player.down(player.pointOf(*hand));
        EXPECT_FALSE(hand->active());
        for (int frame = 0; frame < 180; ++frame) player.move(player.pointOf(*hand));
        player.wait(0.2f);
        player.up();
    }
    EXPECT_TRUE(isPlayAreaHome());
    EXPECT_EQ(player.get(storedKeys::level1Tutorial), false);

    ASSERT_TRUE(sees("LEVEL 1 COMPLETE!"));
    ASSERT_TRUE(sees("LEVEL 2"));
    press("_btnNextLEvel");
    ASSERT_TRUE(player.waitUntil([&] { return player.level() == 2 && player.canTap("_btnHint"); }));
    // As soon as the tiles have come in with the buttons.
    EXPECT_TRUE(player.waitUntil([&] { return player.canSwipe(); }, 0.4f));
    // Level 2 brings the plain hint button, but this one is presented by a later card.
    EXPECT_FALSE(player.canTap("_btnHinChoose"));
}

TEST_F(TutorialJourney, AnAnswerBeforeTheFirstStepGoesStraightToTheSecond) {
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    // Late enough for the tiles to take a swipe, early enough that the first step has not
    // appeared.
    player.wait(0.6f);
    player.swipe("CAT");
    // Passes only by running out, so the first step is watched for three whole seconds.
    EXPECT_FALSE(player.waitUntil([&] { return player.shows("spell CAT"); }, 3));
    EXPECT_TRUE(player.shows("swipe ACT"));
    player.swipe("ACT");
    EXPECT_TRUE(isPlayAreaHome());
    EXPECT_TRUE(sees("COMPLETE!"));
}

// Checks both orders. With ACT found first, the hand still asks for CAT; with CAT found before a
// reload, it starts at ACT and never goes back.
TEST_F(TutorialJourney, TheHandNeverAsksForAWordThatIsFoundAlready) {
    ASSERT_TRUE(sees("spell CAT"));
    player.swipe("ACT");
    player.wait(2);
    EXPECT_TRUE(player.shows("spell CAT"));

    // Without an empty save, the ACT found above would still count after the reload.
    player.put("currentLevelSave", Json::object());
    loadLevel(1);
    player.wait(2);
    player.swipe("CAT");
    player.wait(1);
    loadLevel(1);
    player.wait(2);
    EXPECT_TRUE(player.shows("swipe ACT"));
    player.swipe("ACT");
    EXPECT_FALSE(player.waitUntil([&] { return player.shows("spell CAT"); }, 3));
    EXPECT_TRUE(isPlayAreaHome());
}

TEST_F(TutorialJourney, AReplayFromTheSettingsRunsAgainAndLeadsBackToTheMenu) {
    skipIntroductions();
    openLevel(4);
    // Asks for the tutorial although its introduction is already marked as done. The closing
    // button then leads to the main menu and not to level 2.
    GameManager::instance->isShowtutSetting = true;
    loadLevel(1);
    ASSERT_TRUE(sees("spell CAT"));
    player.swipe("CAT");
    ASSERT_TRUE(sees("swipe ACT"));
    player.swipe("ACT");
    ASSERT_TRUE(sees("MAIN MENU"));
    press("_btnNextLEvel");
    EXPECT_TRUE(reaches(ObjectTag::SceneMainMenu));
}

// The hint numbers in the table are the totals expected in the save after the card, not the size
// of its gift. Level 5 expects none, so it also skips the restart below.
TEST_F(TutorialJourney, ACardShowsOnceBorrowsItsButtonAndPaysOnceHoweverOftenItIsClosed) {
    const struct {
        int level;
        const char *flag, *close, *presented;
        int pickHints, greatHints;
    } cards[] = {{5, storedKeys::level5Card, "_btnCloseLEvel5", "_btnSwapWord", 0, 0},
                 {8, storedKeys::pickHintCard, "_btnCloseHintChoose", "_btnHinChoose", 1, 0},
                 {18, storedKeys::greatHintCard, "_btnCloseHintGreat", "_btnHinGreat", 1, 1}};
    for (const auto& card : cards) {
        SCOPED_TRACE(card.flag);
        openWithOnly(card.flag, card.level);
        EXPECT_FALSE(player.canSwipe());
        EXPECT_FALSE(player.canTap(card.presented));
        // A card with a free hint comes back until the hint is taken.
        if (card.pickHints > 0) {
            // Leaves with the card still open. Its return must not add a second hint to the total.
            player.restart();
            openLevel(card.level);
        }

        // The second press falls while the card is closing and must not pay again.
        pressTwice(card.close);
        player.wait(popupGoneSeconds);
        EXPECT_TRUE(player.canSwipe());
        EXPECT_TRUE(player.canTap(card.presented));
        EXPECT_EQ(player.get("Autosave")["CountHintPick"], card.pickHints);
        EXPECT_EQ(player.get("Autosave")["CountHintGreat"], card.greatHints);

        openLevel(card.level);
        // Being able to swipe right after the level opens shows that the card did not come back.
        EXPECT_TRUE(player.canSwipe());
    }
}

TEST_F(TutorialJourney, TheFirstBonusWordPresentsTheJar) {
    openWithOnly(storedKeys::bonusJarCard, 27);
    player.swipe(aBonusWord());
    press("_btnCloseWordBonus");
    press("_btnShowBonusWord");
    // The panel counts the word that brought the card up, so it stands at 1 of 5.
    EXPECT_TRUE(sees("1/5"));
    EXPECT_FALSE(player.canSwipe());
}

// The card comes up by itself after the first bonus word, so it waits for the word that the finger is drawing.
TEST_F(TutorialJourney, TheJarsCardWaitsForTheWordBeingDrawn) {
    openWithOnly(storedKeys::bonusJarCard, 4);
    player.swipe("ETA");
    // Leaves the finger down on TEA, an answer of this level, while the card for the bonus word
    // ETA is due.
    drawHeld(steadyStroke(tilesOf("TEA"), 4, 0));
    player.wait(1.5f);
    EXPECT_FALSE(player.shows("BONUS WORD!"));
    EXPECT_TRUE(player.canSwipe());
    // Empties the list, so that the sound found after the release belongs to TEA and not to the
    // bonus word.
    player.takeSounds();
    player.up();
    EXPECT_THAT(player.takeSounds(), testing::Contains("CorrectMatch"));
    EXPECT_TRUE(GameController::instance->findAnswer("TEA")->isAnser);
    ASSERT_TRUE(sees("BONUS WORD!"));
    EXPECT_FALSE(player.canSwipe());
    press("_btnCloseWordBonus");
    EXPECT_TRUE(player.waitUntil([&] { return player.canSwipe(); }));
}

} // namespace
} // namespace spellbough
