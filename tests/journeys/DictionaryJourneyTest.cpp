/*
 * Opens the dictionary from the board, from the level-complete screen and from the menu's word of
 * the day, and reads the definitions shown. Each visit also checks what the open card blocks and
 * what comes back after it closes, so the waits for the closing popup are part of the order.
 */
#include "Journey.h"
#include "ingame/UIGamePlayController.h"
#include "ingame/WinController.h"

namespace spellbough {
namespace {

using DictionaryJourney = Journey;

TEST_F(DictionaryJourney, FoundWordsAreDefinedDuringPlayAndAfterTheWin) {
    skipIntroductions();
    openLevel(1);
    player.swipe("CAT");
    press("_btnDictionaryIngame");
    player.wait(1);
    EXPECT_TRUE(player.shows("1. (noun) a small furry animal"));
    EXPECT_FALSE(player.canSwipe());
    press("_btnClosePanel");
    player.wait(popupGoneSeconds);
    EXPECT_TRUE(player.canSwipe());

    solveLevel();
    press("_btnDictionaryWin");
    player.wait(1);
    // The same rays are checked twice: off while the dictionary covers the win screen, on again
    // once it has closed.
    const Node& lightRays = *UIGamePlayController::instance->PanelWin->efQuangSang;
    EXPECT_FALSE(lightRays.active());
    EXPECT_FALSE(player.canTap("_btnNextLEvel"));
    // Moves on to the second of the two found words, so the definition of the first must be out of
    // view.
    press("SnapToNext");
    player.wait(0.5f);
    EXPECT_TRUE(player.shows("something that people do"));
    EXPECT_TRUE(player.shows("WordNet"));
    EXPECT_TRUE(player.shows("2 / 2"));
    EXPECT_FALSE(player.shows("a small furry animal"));
    press("_btnClosePanel");
    player.wait(popupGoneSeconds);
    EXPECT_TRUE(lightRays.active());
    // Closing the dictionary here returns to a won level, so unlike during play the wheel stays
    // off.
    EXPECT_FALSE(player.canSwipe());
    press("_btnNextLEvel");
}

TEST_F(DictionaryJourney, TheWordOfTheDayIsDefined) {
    skipIntroductions();
    openLevel(3);
    // The restart leads to the main menu, where the daily gift and its word are.
    player.restart();
    ASSERT_TRUE(reaches(ObjectTag::SceneMainMenu));
    press("_btnDailyGift");
    press("_btnClaim:1");
    press("_btnDictionary");
    player.wait(1);
    EXPECT_TRUE(player.shows("1. ("));
    EXPECT_TRUE(player.shows("WordNet"));
    EXPECT_FALSE(player.canTap("_btnDictionary"));
    press("_Close");
    // Checked with no wait after the press, while the card is still closing.
    EXPECT_FALSE(player.canTap("_Close")) << "a card that begins to close takes no presses";
    player.wait(popupGoneSeconds);
    EXPECT_FALSE(player.shows("WordNet"));
    press("_btnDictionary");
    EXPECT_TRUE(player.waitUntil([&] { return player.canTap("_Close"); }, 1)) << "opened again, it takes them";
}

} // namespace
} // namespace spellbough
