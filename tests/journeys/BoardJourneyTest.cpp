#include "Journey.h"
#include "board/BonusJar.h"
#include "board/ListAnswerController.h"
#include "core/StoredKeys.h"
#include "driver/Commands.h"
#include "support/Strokes.h"

#include <gmock/gmock.h>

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
    player.wait(popupGoneSeconds);
    EXPECT_TRUE(player.canSwipe());
}

TEST_F(BoardJourney, AFullJarPaysOnceWhetherItsGiftIsClaimedOrLostToAKill) {
    int id = level;
    for (const bool isClaimed : {true, false}) {
        const int before = gold();
        GameManager::currentData.CountBonus = bonusJar::goal() - 1;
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

/// A new player's jar on level 30, which pays 25 gold at 5 bonus words and then asks for 10.
class JarJourney : public Journey {
protected:
    static constexpr int level = 30;

    JarJourney() {
        skipIntroductions();
        openLevel(level);
    }

    /// A bonus word of the level that has not been found yet.
    static std::string newBonusWord() {
        GameController& board = *GameController::instance;
        for (const Word& word : board.ListWordBonus) {
            if (!board.findAnswer(word.word) && !holdsWord(board.ListAllWordActive, word.word)) return word.word;
        }
        throw std::logic_error("the level has no bonus word left");
    }
    /// Claims whatever gift box comes up within a few seconds.
    void takeGifts() {
        while (player.waitUntil([this] { return player.canTap("_Claim"); }, 3)) {
            press("_Claim");
            player.wait(2);
        }
    }
    /// Swipes every answer but one that crosses another, and so carries no challenge coin.
    void swipeAllButTheLastAnswer() {
        const auto& coined = GameController::instance->ListChangleWord;
        for (const std::string& word : answers()) {
            if (lastAnswer.empty() && !holdsWord(coined, word)) {
                lastAnswer = word;
            } else {
                player.swipe(word);
            }
        }
        player.wait(1.5f);
    }
    /// The jar's text on the bonus-word panel.
    std::string jarReads() {
        press("_btnShowBonusWord");
        player.wait(1);
        for (const Driver::Seen& text : player.texts()) {
            if (text.name.find('/') != std::string::npos) return text.name;
        }
        return "";
    }

    /// A word drawn through its tiles' middles in 4-pixel steps, as slowly as a careful player: about 2.5 s. It returns
    /// what the release sounded like.
    std::vector<std::string> drawSlowly(const std::string& word) {
        drawHeld(steadyStroke(tilesOf(word), 4, 0));
        player.takeSounds();
        player.up();
        return player.takeSounds();
    }

    /// Fills the jar with a new bonus word, and draws the answer slowly `startsAfter` seconds later: it is judged, and
    /// the jar's gift box comes after it.
    bool drawsAsTheJarFills(const std::string& answer, float startsAfter) {
        GameManager::currentData.CountBonus = bonusJar::goal() - 1;
        player.swipe(newBonusWord());
        player.wait(startsAfter);
        EXPECT_THAT(drawSlowly(answer), testing::Contains("CorrectMatch"));
        EXPECT_TRUE(GameController::instance->findAnswer(answer)->isAnser);
        return sees("CLAIM 25");
    }

    std::string lastAnswer;

public:
    // What the player may do right after the word that fills the jar.
    void swipeABonusWord() { player.swipe(newBonusWord()); }
    void kill() { player.restart(); }
    void goBackToTheMenu() {
        press("_btnBackToMenu");
        ASSERT_TRUE(reaches(ObjectTag::SceneMainMenu));
        player.wait(1);
    }
    void swipeTheLastAnswer() {
        player.swipe(lastAnswer);
        takeGifts();
        ASSERT_TRUE(sees("COMPLETE!"));
    }
};

/// What the player does next, right after the fifth bonus word, and the bonus words in the jar once one more has been
/// found.
struct AfterTheJarFills {
    const char* next;
    void (JarJourney::*act)();
    int inJar;
};

void PrintTo(const AfterTheJarFills& row, std::ostream* out) {
    *out << row.next;
}

class JarFilled : public JarJourney, public testing::WithParamInterface<AfterTheJarFills> {};

TEST_P(JarFilled, TheWordThatFillsTheJarStoresItsPayoutAndTheWordsPastItsGoalStay) {
    swipeAllButTheLastAnswer();
    const int before = gold();
    const int treeLevel = player.get("Autosave")["LevelTreee"];
    for (int k = 0; k < 4; ++k) player.swipe(newBonusWord());
    player.wait(2);
    player.swipe(newBonusWord());
    (this->*GetParam().act)();

    const int newest = GameManager::findLevel(level)->StatusLevel == StatusLevel::During ? level : level + 1;
    if (player.level() != newest) openLevel(newest);
    takeGifts();
    player.swipe(newBonusWord());
    player.wait(2);
    takeGifts();
    const int treeGifts = levelUpGold * (player.get("Autosave")["LevelTreee"].get<int>() - treeLevel);
    EXPECT_EQ(gold(), before + bonusJar::rewardGold + treeGifts);
    EXPECT_EQ(player.get(bonusJar::TimesClameBonus), 1);
    EXPECT_EQ(player.get("Autosave")["CountBonus"], GetParam().inJar);
    EXPECT_EQ(jarReads(), std::to_string(GetParam().inJar) + "/10");
}

INSTANTIATE_TEST_SUITE_P(, JarFilled,
                         testing::Values(AfterTheJarFills{"ASixthBonusWordAtOnce", &JarJourney::swipeABonusWord, 2},
                                         AfterTheJarFills{"AKill", &JarJourney::kill, 1},
                                         AfterTheJarFills{"BackToTheMenu", &JarJourney::goBackToTheMenu, 1},
                                         AfterTheJarFills{"TheLevelsLastAnswer", &JarJourney::swipeTheLastAnswer, 1}),
                         [](const auto& row) { return std::string(row.param.next); });

TEST_F(JarJourney, AJarThatAnOlderSaveLeftFullOpensItsGiftWhenTheLevelOpens) {
    const int before = gold();
    GameManager::currentData.CountBonus = bonusJar::goal();
    GameManager::SaveData();
    player.restart();
    openLevel(level);
    ASSERT_TRUE(sees("CLAIM 25"));
    press("_Claim");
    player.wait(2);
    EXPECT_EQ(gold(), before + bonusJar::rewardGold);
    EXPECT_EQ(jarReads(), "0/10");
    press("_btnBack");
    player.wait(0.5f);
    player.restart();
    openLevel(level);
    takeGifts();
    EXPECT_EQ(gold(), before + bonusJar::rewardGold);
}

// The jar's box comes up by itself about a second after the word that fills the jar, and a quick player is drawing the
// next word by then. The box waits for the finger to lift, and the word counts, also when it wins the level.
TEST_F(JarJourney, AWordDrawnWhileTheJarFillsIsJudgedBeforeTheGiftBoxComes) {
    std::vector<std::string> words = answers();
    // The last one carries no challenge coin, whose flight would come between the win and the box.
    const auto last = std::ranges::find_if(
        words, [](const std::string& word) { return !holdsWord(GameController::instance->ListChangleWord, word); });
    std::rotate(last, last + 1, words.end());
    for (const float startsAfter : {0.f, 0.8f}) {
        SCOPED_TRACE(startsAfter);
        ASSERT_TRUE(drawsAsTheJarFills(words.front(), startsAfter));
        words.erase(words.begin());
        press("_Claim");
        EXPECT_TRUE(player.waitUntil([&] { return player.canSwipe(); }, 3));
    }
    for (std::size_t k = 0; k + 1 < words.size(); ++k) player.swipe(words[k]);
    player.wait(1.5f);
    ASSERT_TRUE(drawsAsTheJarFills(words.back(), 0));
    EXPECT_TRUE(GameController::instance->isCheckWin);
    player.wait(3);
    EXPECT_FALSE(player.shows("COMPLETE!"));
    press("_Claim");
    EXPECT_TRUE(sees("LEVEL 30 COMPLETE!"));
    EXPECT_EQ(player.get(bonusJar::TimesClameBonus), 3);
}

// The jar's box comes up by itself, so it waits behind the gift that the level asked for first, and the wheel with it.
TEST_F(JarJourney, AJarFoundFullWaitsItsTurnBehindTheGiftThatTheLevelOpensWith) {
    GameManager::currentData.CountBonus = bonusJar::goal();
    GameManager::SaveData();
    player.put(storedKeys::level12Gift, true);
    player.restart();
    openLevel(level);
    ASSERT_TRUE(sees("A GIFT FOR YOU"));
    player.wait(1);
    EXPECT_FALSE(player.shows("CLAIM 25"));
    EXPECT_FALSE(player.canSwipe());
    press("_btnClosePanelLevel12");
    ASSERT_TRUE(sees("CLAIM 25"));
    EXPECT_FALSE(player.shows("A GIFT FOR YOU"));
    EXPECT_FALSE(player.canSwipe());
    press("_Claim");
    EXPECT_TRUE(player.waitUntil([&] { return player.canSwipe(); }, 3));
}

} // namespace
} // namespace spellbough
