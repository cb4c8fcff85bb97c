/*
 * Checks the board's rules as plain functions, with no scene or stored player: reading grids and
 * wheel texts, placing tiles, walking and bending strokes, fitting the grid, and settling a win.
 * Most tests run a table of inputs and print the failing case.
 */
#include "board/BoardGeometry.h"
#include "board/LetterGrid.h"
#include "board/WinSettlement.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using Texts = std::vector<std::string>;

Texts textsOf(const std::vector<Word>& words) {
    Texts texts;
    for (const Word& word : words) texts.push_back(word.word);
    return texts;
}

TEST(LetterGrid, FindsAnswersAndChallengeWords) {
    // Answers come cell by cell along the rows, and from one cell the word going down comes before
    // the one going across: CAR, then CAT. TOPS is cut to the width of the row above it and reads
    // as TO. OWL, TOP and the lower AT all stand uncrossed, but the two-letter AT is no challenge
    // word.
    const struct {
        const char* code;
        Texts answers, challenges;
    } cases[] = {
        {"CAT\nA-O\nR-P", {"CAR", "CAT", "TOP"}, {}},
        {"CAT\nO", {"CO", "CAT"}, {}},
        {"AT\nTOPS", {"AT", "AT", "TO", "TO"}, {}},
        {"OWL-T\n----O\nAT--P", {"OWL", "TOP", "AT"}, {"OWL", "TOP"}},
        {"OWL\n--A", {"OWL", "LA"}, {}},
        {"", {}, {}},
    };
    for (const auto& [code, answers, challenges] : cases) {
        EXPECT_EQ(textsOf(ToolSearchWordInArray(LetterGrid(code))), answers) << code;
        EXPECT_EQ(textsOf(challengeWords(LetterGrid(code))), challenges) << code;
    }
}

TEST(LetterGrid, KnowsTheAnswersThroughACellAndDropsOnlyRightColumns) {
    const LetterGrid grid("-CAT--\n-A-O--\n-R-P--");
    // The corner T belongs to two words, the one going down first. The empty cell further down
    // belongs to none.
    EXPECT_EQ(textsOf(answersThrough(grid, 0, 3)), (Texts{"TOP", "CAT"}));
    EXPECT_EQ(textsOf(answersThrough(grid, 2, 1)), Texts{"CAR"});
    EXPECT_EQ(textsOf(answersThrough(grid, 1, 2)), Texts{});
    // Of six columns the two empty ones on the right go. The empty one on the left stays, as
    // dropping it would shift the index of the others.
    EXPECT_EQ(grid.withoutEmptyRightColumns().columns(), 4);
}

TEST(BoardGeometry, ReadsWheelTexts) {
    // Pieces are split at dashes and lose the spaces around them. ABC and 1 name no single letter
    // and read as Null, while PLANE stands alone and drops the S after it.
    for (const auto& [text, expected] : std::map<std::string, std::string>{
             {"A-B-C", "ABC"}, {"PLANE", "PLANE"}, {"PLANE-S", "PLANE"}, {"ABC", "Null"}, {"A- B -1", "ABNull"}}) {
        std::string letters;
        for (const KeyWord letter : wheelLetters(text)) letters += nameOf(letter);
        EXPECT_EQ(letters, expected) << text;
    }
}

TEST(BoardGeometry, AStraightDragBetweenTwoTilesCatchesNoThird) {
    for (int count = 3; count <= 9; ++count) {
        std::vector<Vec2> places;
        for (int k = 0; k < count; ++k) places.push_back(tilePlace(k, count));
        const float radius = tileHitRadius(count);
        EXPECT_LE(radius, tileDiscDiameter / 2 * tileScale(count) + strokeBow) << count;
        // A finger that passes within 22 pixels of a centre, in a window 960 high, is on the tile.
        if (count <= 7) {
            EXPECT_GE(radius, 44) << count;
        }
        for (const Vec2 from : places) {
            for (const Vec2 to : places) {
                for (int percent = 0; percent <= 100; ++percent) {
                    const Vec2 finger = glm::mix(from, to, static_cast<float>(percent) / 100);
                    const auto hits = [&](Vec2 tile) { return glm::distance(tile, finger) < radius; };
                    ASSERT_LE(std::ranges::count_if(places, hits), 1) << count;
                    // The count must be 1 while the finger is on either end's tile and 0 between
                    // them. A third tile on the way would make it 1 where both ends are missed.
                    // When both ends are the same tile, the finger rests on it and must hit it.
                    ASSERT_EQ(std::ranges::count_if(places, hits), hits(from) || hits(to)) << count;
                }
            }
        }
    }
}

TEST(BoardGeometry, AStrokeIsWalkedInStepsNoLongerThanAsked) {
    // A length of 10 in steps of at most 3 needs four steps of 2.5. The start is left out and the
    // end is included.
    const std::vector<Vec2> steps = pointsAlong({0, 0}, {10, 0}, 3);
    ASSERT_EQ(steps.size(), 4U);
    EXPECT_FLOAT_EQ(steps.front().x, 2.5f);
    EXPECT_EQ(steps.back(), Vec2(10, 0));
    // A stroke of no length still yields its one point.
    EXPECT_EQ(pointsAlong({4, 4}, {4, 4}, 3), std::vector{Vec2(4, 4)});
}

TEST(BoardGeometry, TheSwipeLineBendsThroughEveryPoint) {
    const std::vector<Vec2> points{{0, 0}, {100, 100}, {200, 0}};
    const std::vector<Vec2> curve = DrawPathHelper(points);
    // Two stretches of 30 steps and the first point make 61, so point k lies at index 30 * k.
    ASSERT_EQ(curve.size(), 61U);
    for (std::size_t k = 0; k < points.size(); ++k) EXPECT_LT(glm::distance(curve[30 * k], points[k]), 0.01f);
    // Halfway along the first stretch a straight line would be at height 50. A Catmull-Rom spline
    // whose end is mirrored to (-100, -100) gives (100 + 900) / 16 = 62.5.
    EXPECT_LT(glm::distance(curve[15], {50, 62.5f}), 0.01f);
}

TEST(BoardGeometry, FitsTheGridToItsArea) {
    // Some rows differ in one input. A screen of 2340 instead of 1920 keeps the cell at 90 but
    // cuts the padding from 205 to 50, and a width of 904 instead of 905 takes the cell from 180
    // to 170. Padding may be negative.
    const struct {
        Vec2 area;
        int columns, rows;
        float screenHeight;
        int cell, padding;
    } cases[] = {
        {{1000, 800}, 5, 4, 1920, 150, 100}, {{900, 1200}, 8, 9, 1920, 90, 205}, {{900, 1200}, 8, 9, 2340, 90, 50},
        {{905, 1200}, 5, 5, 1920, 180, -22}, {{904, 1200}, 5, 5, 1920, 170, 2},
    };
    for (const auto& c : cases) {
        const GridFit fit = fitGrid(c.area, c.columns, c.rows);
        EXPECT_EQ(fit.cell(), c.cell);
        EXPECT_EQ(gridPadding(fit, c.area, c.columns, {1080, c.screenHeight}), c.padding);
    }
}

TEST(WinSettlement, AWinRaisesTheTreeByOneLevelAtMost) {
    // Earning 4 on 15 stays below the limit of 20, and earning 5 reaches it and brings level 2.
    // Earning 100 also brings only level 2, though 115 is past the next limit of 40; a later call
    // that earns nothing then brings level 3.
    const struct {
        TreeProgress before;
        int earned, tree;
        TreeProgress after;
    } cases[] = {
        {{15, 0, 20, 1, 0.125f}, 4, 0, {19, 0, 20, 1, 0.125f}},
        {{15, 0, 20, 1, 0.125f}, 5, 0, {20, 20, 40, 2, 0.375f}},
        {{15, 0, 20, 1, 0.125f}, 100, 1, {115, 20, 40, 2, 0.1f}},
        {{115, 20, 40, 2, 0.375f}, 0, 2, {115, 60, 60, 3, 0.25f}},
    };
    for (const auto& c : cases) EXPECT_EQ(withKnowledge(c.before, c.earned, c.tree, 0.25f), c.after) << c.earned;
}

} // namespace
} // namespace spellbough
