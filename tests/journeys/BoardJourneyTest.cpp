#include "Journey.h"
#include "board/ListAnswerController.h"
#include "driver/Commands.h"

namespace spellbough {
namespace {

class BoardJourney : public Journey {
protected:
    /// Late enough for every hint, and with more cells than the hints of one test reveal.
    static constexpr int level = 33;

    BoardJourney() {
        skipIntroductions();
        openLevel(level);
    }

    void setGold(int amount) {
        GameManager::currentData.Gold = amount;
        GameManager::SaveData();
    }
    std::size_t storedCells() { return player.get("currentLevelSave")["ListIndexWord"].size(); }
    std::ptrdiff_t lettersOnScreen() {
        return std::ranges::count_if(player.texts(), [](const Driver::Seen& text) {
            return text.name.size() == 1 && std::isupper(text.name[0]);
        });
    }
};

TEST_F(BoardJourney, AScriptCanSeeAndSwipeTheWheel) {
    const Json seen = execute(player, "look");
    EXPECT_EQ(seen["level"], level);
    EXPECT_EQ(seen["canSwipe"], true);
    EXPECT_EQ(execute(player, "swipe QQQ")["ok"], false);
    for (const std::string& answer : answers()) EXPECT_EQ(execute(player, "swipe " + answer)["ok"], true);
    player.wait(0.6f);
    EXPECT_EQ(execute(player, "look")["canSwipe"], false);
    EXPECT_TRUE(sees("LEVEL 33 COMPLETE!"));
}

TEST_F(BoardJourney, ABonusWordGoesIntoTheJarAndStaysThere) {
    const std::string word = aBonusWord();
    player.swipe(word);

    player.restart();
    openLevel(level);
    player.swipe(word);
    player.wait(1.5f);
    press("_btnShowBonusWord");
    EXPECT_TRUE(sees("1/5"));
    EXPECT_TRUE(player.shows(word));
    EXPECT_FALSE(player.canSwipe());
    press("_btnBack");
    player.wait(0.5f);
    EXPECT_TRUE(player.canSwipe());
}

TEST_F(BoardJourney, AFullJarPaysOnceWhetherItsGiftIsClaimedOrLostToAKill) {
    int id = level;
    for (const bool isClaimed : {true, false}) {
        const int before = gold();
        GameManager::currentData.CountBonus = 20;
        player.swipe(aBonusWord());
        ASSERT_TRUE(sees("CLAIM 25"));
        if (isClaimed) press("_Claim");
        player.restart();
        openLevel(++id);
        EXPECT_EQ(gold(), before + 25) << isClaimed;
    }
}

TEST_F(BoardJourney, AJarFilledByTheLastSwipesOpensItsGiftBeforeTheLevelCompleteScreen) {
    const int before = gold();
    GameManager::currentData.CountBonus = 4;
    std::vector<std::string> words = answers();
    const std::string last = words.back();
    words.pop_back();
    for (const std::string& word : words) player.swipe(word);
    player.swipe(aBonusWord());
    player.swipe(last);
    ASSERT_TRUE(sees("CLAIM 25"));
    player.wait(5);
    EXPECT_FALSE(player.shows("COMPLETE!"));
    press("_Claim");
    EXPECT_TRUE(sees("LEVEL 33 COMPLETE!"));
    player.wait(1);
    EXPECT_FALSE(player.shows("CLAIM 25"));
    EXPECT_EQ(gold(), before + 25);
}

TEST_F(BoardJourney, EachHintRevealsItsCellsForItsPrice) {
    setGold(650);
    const auto wheelLetters = lettersOnScreen();
    press("_btnHint");
    EXPECT_EQ(gold(), 550);
    EXPECT_EQ(storedCells(), 1U);

    press("_btnHinChoose");
    press("_btnExitHintChoose");
    EXPECT_EQ(gold(), 550);
    press("_btnHinChoose");
    press(ListAnswerController::instance->ListGO[0]->isActive ? "_btnShow:1" : "_btnShow:0");
    EXPECT_EQ(gold(), 350);
    EXPECT_EQ(storedCells(), 2U);

    press("_btnHinGreat");
    player.wait(1.5f);
    EXPECT_EQ(gold(), 50);
    EXPECT_EQ(storedCells(), 7U);
    EXPECT_EQ(lettersOnScreen(), wheelLetters + 7);
    EXPECT_TRUE(player.canSwipe());
}

TEST_F(BoardJourney, ARestartInMidLevelLosesNothing) {
    const std::vector<std::string> words = answers();
    player.swipe(words.front());
    player.wait(1.5f);
    const auto letters = lettersOnScreen();
    const Json progress = player.get("currentLevelSave");
    EXPECT_EQ(storedCells(), words.front().size());

    player.restart();
    openLevel(level);
    EXPECT_EQ(lettersOnScreen(), letters);
    EXPECT_EQ(player.get("currentLevelSave"), progress);

    solveLevel();
    const int earned = GameController::instance->CurrentKowledge;
    player.restart();
    EXPECT_GE(earned, std::ssize(words));
    EXPECT_EQ(player.get("Autosave")["KnowLedge"], earned);
    EXPECT_EQ(GameManager::findLevel(level + 1)->StatusLevel, StatusLevel::During);
}

} // namespace
} // namespace spellbough
