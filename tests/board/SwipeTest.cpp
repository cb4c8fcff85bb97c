/*
 * Plays the board with a scripted finger and checks what a swipe brings about: the letters on the
 * strip, the sound, the streak, the stored knowledge, the praise and the jar's gold. A test enters
 * or plays a level, moves the finger, lets time pass with `run`, and then reads the outcome. Much
 * of that outcome comes after a delay, so the lengths of the runs are part of what is checked, and
 * the times within a test add up.
 */
#include "BoardTest.h"
#include "board/ExtraController.h"
#include "board/LineCreator.h"
#include "board/WordResultController.h"

namespace spellbough {
namespace {

class SwipeTest : public BoardTest {
protected:
    static std::string strip() {
        const Text* word = WordResultController::instance->node().findFirst<Text>();
        return word ? word->text : "";
    }
    // Follows the order of the list, not the places on screen, so a shuffle has to be checked
    // through `tile`.
    static std::string wheel() {
        std::string letters;
        for (const auto& key : level().ListKeyWord) letters += nameOf(key->currentCode);
        return letters;
    }
};

TEST_F(SwipeTest, EarlyWheelsKeepTheirOrderAndAShuffleOnlySwapsPlaces) {
    enter(1);
    EXPECT_EQ(wheel(), "CTA");
    EXPECT_GT(tile('T').x, tile('C').x);

    play(10);
    EXPECT_EQ(wheel(), "RATS");
    EXPECT_LT(tile('T').x, tile('S').x);
    // The letters are asked for in a fixed order, so a swap shows as the same four points in
    // another order.
    const auto places = [] { return std::vector{tile('S'), tile('T'), tile('A'), tile('R')}; };
    const auto isNear = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.1f; };
    const auto before = places();
    bool moved = false;
    for (int shuffles = 0; shuffles < 3; ++shuffles) {
        level().SwapRandomListWord(0.35f);
        // The second shuffle comes just 0.1 s after the first, and the tiles must still end on the
        // same four places.
        run(0.1f);
        level().SwapRandomListWord(0.35f);
        run(0.5f);
        EXPECT_TRUE(std::ranges::is_permutation(places(), before, isNear));
        // A shuffle may happen to change nothing, so one visible move in the three rounds is
        // enough.
        moved |= !std::ranges::equal(places(), before, isNear);
    }
    EXPECT_TRUE(moved);
}

TEST_F(SwipeTest, MovingBackDropsOnlyTheLastLetter) {
    play(2);
    // The finger stays down afterwards. The second S is already part of the swipe and adds no
    // letter.
    trace("STAS");
    EXPECT_EQ(strip(), "STA");
    move(tile('T'));
    // The way there is read once the finger is seen to stop or to go on, which tells whether it turned.
    step();
    EXPECT_EQ(strip(), "ST");
    EXPECT_TRUE(heard("ListPointBack-2"));
    move(tile('A'));
    move(tile('R'));
    up();
    EXPECT_TRUE(heard("CorrectMatch"));
    EXPECT_TRUE(LineDrawer::instance->line->points.empty());
}

TEST_F(SwipeTest, EachVerdictHasItsSoundStreakAndKnowledge) {
    play(2);
    // Streak and knowledge are totals after the swipe, and the knowledge gained equals the new
    // streak: 1, then 1 + 2 = 3, then 3 + 3 = 6. Repeats and a cancelled swipe keep the streak at
    // 3 and still add 3, while SR resets it and adds 0.
    const struct {
        const char *word, *sound;
        int streak, knowledge;
    } swipes[] = {
        {"SAT", "CorrectMatch", 1, 1},  {"ART", "WordBonus", 2, 3},      {"RAT", "CorrectMatch", 3, 6},
        {"SAT", "RepeatCorrect", 3, 9}, {"ART", "RepeatCorrect", 3, 12}, {"S", "CancelMatch", 3, 15},
        {"SR", "WrongMatch", 0, 15},    {"TAR", "WordBonus", 1, 16},
    };
    for (const auto& expected : swipes) {
        swipe(expected.word);
        EXPECT_TRUE(heard(expected.sound)) << expected.word;
        EXPECT_EQ(streak(), expected.streak) << expected.word;
        EXPECT_EQ(GameManager::loadCurrentLevel().CountKnowledge, expected.knowledge) << expected.word;
    }
    // ART and TAR make two; the repeated ART is not counted again.
    EXPECT_EQ(storedPlayer().CountBonus, 2);
    EXPECT_EQ(storedQuestCount(TypeQuest::FindBonusWord), 2);
    EXPECT_EQ(storedQuestCount(TypeQuest::ComboGreat), 1);
    EXPECT_EQ(storedQuestCount(TypeQuest::ComboAmazing), 0);
}

TEST_F(SwipeTest, NoSwipeStartsRightAfterAnotherOrWhileAPopupIsComingOrCovers) {
    play(2);
    const auto pressSelects = [this] {
        down(tile('S'));
        // Has to be read while the finger is still down, before `up` ends the swipe.
        const bool selected = !level().ListWordResult.empty();
        up();
        return selected;
    };
    EXPECT_TRUE(pressSelects());
    // Called to use up the first press's sound, so that the checks below can only meet a new one.
    heard("CancelMatch");
    EXPECT_FALSE(pressSelects());
    // The press waits for the pause to end, and is then read from its own tile.
    EXPECT_FALSE(heard("CancelMatch"));
    run(0.3f);
    EXPECT_TRUE(heard("CancelMatch"));

    level().start(view->popups.turn(seconds(60)), "popup");
    run(0.1f);
    EXPECT_FALSE(pressSelects());
    level().stop("popup");
    run(0.3f);
    EXPECT_TRUE(pressSelects());

    run(0.3f);
    view->PanelWordExtrac.setActive(true);
    run(0.3f);
    EXPECT_FALSE(LineCreator::instance->canSwipe());
    EXPECT_FALSE(pressSelects());
}

TEST_F(SwipeTest, NudgesAfterFiveFailsOrALongSilence) {
    play(2);
    // SAT ends the first run of three fails. After it SR, SR, S and SR make four, the lone S
    // included, so the next SR is the fifth.
    swipeAll({"SR", "SR", "SR", "SAT", "SR", "SR", "S", "SR"});
    EXPECT_EQ(nudges, 0);
    swipe("SR");
    EXPECT_EQ(nudges, 1);
    run(44);
    EXPECT_EQ(nudges, 1);
    run(2);
    EXPECT_EQ(nudges, 2);
}

TEST_F(SwipeTest, AQuickNextSwipeStaysOnTheStrip) {
    play(2);
    // An accepted, a repeated, a wrong, a bonus and a cancelled swipe: whatever each still does to
    // the strip must not wipe the letters traced after it.
    for (const char* before : {"SAT", "SAT", "SR", "ART", "S"}) {
        swipe(before);
        trace("RT");
        run(1.5f);
        EXPECT_EQ(strip(), "RT") << before;
        up();
        run(1);
        EXPECT_EQ(strip(), "") << before;
    }
}

TEST_F(SwipeTest, PraisesAWordOfAllTheLettersAndTheWinningWord) {
    play(2);
    const Node& banner = view->PanelCombo.get<ComboController>()->currentAnima->node();
    const auto isPraisedAfter = [&](const char* word, float delay) {
        swipe(word);
        run(delay);
        return banner.activeInHierarchy();
    };
    EXPECT_FALSE(isPraisedAfter("SAT", 1.1f));
    EXPECT_FALSE(isPraisedAfter("RATS", 0.8f));
    EXPECT_TRUE(isPraisedAfter("STAR", 1.1f));
    run(3.3f);
    EXPECT_FALSE(view->PanelCombo.active());
    // SAT and STAR are already found, so RAT wins the level, and its praise is looked for sooner.
    EXPECT_TRUE(isPraisedAfter("RAT", 0.55f));
}

TEST_F(SwipeTest, AFullJarPaysOnceAndThePanelFollowsIt) {
    play(2);
    ExtraController& panel = *view->PanelWordExtrac.get<ExtraController>();
    swipeAll({"ART", "TAR", "RATS", "ARTS"});
    run(1.3f);
    EXPECT_EQ(giftedGold, 0);

    panel.Initialize();
    EXPECT_EQ(panel.txtSlide->text, "0/5");
    run(0.6f);
    EXPECT_EQ(panel.txtSlide->text, "4/5");
    EXPECT_FLOAT_EQ(panel.Slide->fillAmount, 0.8f);
    ASSERT_EQ(panel.parentItem->childCount(), 4);
    EXPECT_EQ(panel.parentItem->child(1).findFirst<Text>()->text, "TAR");
    panel._btnBack();
    run(0.4f);

    // The fifth bonus word fills the jar. The gold arrives between 1.05 s and 1.3 s after it, the
    // count returns to 0 and the next target is 10.
    swipe("TSAR");
    run(1.05f);
    EXPECT_EQ(giftedGold, 0);
    run(0.25f);
    EXPECT_EQ(giftedGold, 25);
    EXPECT_EQ(storedPlayer().CountBonus, 0);
    panel.Initialize();
    EXPECT_EQ(panel.txtSlide->text, "0/10");
}

} // namespace
} // namespace spellbough
