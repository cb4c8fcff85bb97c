#include "Journey.h"
#include "board/LineDrawer.h"
#include "core/GlobalVariable.h"
#include "support/Strokes.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using testing::Contains;
using testing::Not;

/// A finger's way across the wheel, in window pixels.
using Way = std::vector<Vec2>;

/// Through the points at an even pace, `moves` to a letter on average, each move landing half a move's length off
/// the letters: a quick finger seen by its frames.
Way steadyThrough(const Way& points, int moves) {
    float length = 0;
    for (std::size_t k = 1; k < points.size(); ++k) length += glm::distance(points[k - 1], points[k]);
    return steadyStroke(points, length / static_cast<float>(moves * (std::ssize(points) - 1)), 0.5f);
}

class WheelJourney : public Journey {
protected:
    explicit WheelJourney(std::uint64_t seed = 1) : Journey({540, 960}, seed) { skipIntroductions(); }

    Vec2 tileOf(char letter) const { return tilesOf(std::string(1, letter)).front(); }
    Vec2 middle() const {
        Vec2 sum(0);
        for (const Driver::Tile& tile : player.tiles()) sum += tile.point;
        return sum / static_cast<float>(player.tiles().size());
    }
    /// The letters that light up, in the order of the swipe.
    std::string lit() const {
        std::vector<Driver::Tile> tiles = player.tiles();
        std::erase_if(tiles, [](const Driver::Tile& tile) { return tile.place == 0; });
        std::ranges::sort(tiles, {}, &Driver::Tile::place);
        std::string letters;
        for (const Driver::Tile& tile : tiles) letters += tile.letter;
        return letters;
    }

    /// Puts the finger down, moves it along the way and lets it rest there for a frame, and tells what lit up.
    std::string hold(const Way& way, std::optional<int> finger = {}) {
        drawHeld(way, finger);
        player.step();
        return lit();
    }
    /// The same, and lifts it: what the wheel took.
    std::string stroke(const Way& way, std::optional<int> finger = {}) {
        const std::string letters = hold(way, finger);
        player.up(finger);
        player.wait(0.3f);
        return letters;
    }
    bool isFound(const char* word) { return GameController::instance->findAnswer(word)->isAnser; }
};

// A quick player's next word starts where its finger went down, even within the short pause after a release.
TEST_F(WheelJourney, AQuickSecondWordIsReadFromItsFirstLetter) {
    for (const float gap : {0.f, 0.05f, 0.1f, 0.15f, 0.2f, 0.3f}) {
        SCOPED_TRACE(gap);
        player.put("currentLevelSave", Json::object());
        openLevel(3);
        const Way top = movesLandingOnEach(tilesOf("TOP"), 4), opt = movesLandingOnEach(tilesOf("OPT"), 4);
        player.down(top.front());
        for (std::size_t k = 1; k < top.size(); ++k) player.move(top[k]);
        player.up();
        player.wait(gap);
        player.takeSounds();
        player.down(opt.front());
        for (std::size_t k = 1; k < opt.size(); ++k) player.move(opt[k]);
        player.up();
        player.wait(0.5f);
        const std::vector<std::string> sounds = player.takeSounds();
        EXPECT_THAT(sounds, Contains("CorrectMatch"));
        EXPECT_THAT(sounds, Not(Contains("WrongMatch")));
        EXPECT_THAT(sounds, Not(Contains("CancelMatch")));
        EXPECT_TRUE(isFound("OPT"));
    }
}

TEST_F(WheelJourney, AFingerRestingOnTheScreenStopsNoSwipe) {
    openLevel(30);
    const Vec2 thumb{500, 930};
    // Put down during a swipe, on the bottom bar.
    player.down(tileOf('B'), 1);
    player.down(thumb, 2);
    EXPECT_EQ(stroke(movesLandingOnEach(tilesOf("BOND"), 4), 1), "BOND");
    EXPECT_EQ(stroke(movesLandingOnEach(tilesOf("BOUND"), 4), 1), "BOUND");
    player.up(2);

    // Put down before any swipe.
    player.down(thumb, 2);
    EXPECT_EQ(stroke(movesLandingOnEach(tilesOf("UNDO"), 4), 1), "UNDO");
    // A second finger on the wheel during a swipe is not read, then or later.
    const Way bud = movesLandingOnEach(tilesOf("BUD"), 4);
    player.down(bud.front(), 1);
    player.down(tileOf('D'), 3);
    for (const Vec2 point : movesLandingOnEach(tilesOf("DUB"), 4)) player.move(point, 3);
    for (std::size_t k = 1; k < bud.size(); ++k) player.move(bud[k], 1);
    player.step();
    EXPECT_EQ(lit(), "BUD");
    player.up(1);
    player.wait(0.3f);
    for (const Vec2 point : movesLandingOnEach(tilesOf("DUN"), 4)) player.move(point, 3);
    EXPECT_EQ(lit(), "");
    player.up(3);
    player.up(2);
    EXPECT_TRUE(isFound("BOND") && isFound("BOUND") && isFound("UNDO") && isFound("BUD"));
}

// The bow of a stroke that follows the circle from one letter to the one after next, and how far inside a letter a
// turn may cut, at 540 x 960: every size of wheel that the levels have.
TEST_F(WheelJourney, WhatIsCrossedIsWhatLightsUp) {
    constexpr float bow = 12, cut = 22;
    for (const int id : {1, 10, 30, 54, 200}) {
        openLevel(id);
        const std::vector<Driver::Tile> wheel = player.tiles();
        const int count = static_cast<int>(wheel.size());
        SCOPED_TRACE(count);
        // Around the wheel.
        std::vector<Driver::Tile> ring = wheel;
        const Vec2 centre = middle();
        std::ranges::sort(ring, {}, [&](const Driver::Tile& tile) {
            const Vec2 away = tile.point - centre;
            return std::atan2(away.y, away.x);
        });
        for (int k = 0; k < count; ++k) {
            const Driver::Tile &from = ring[k], &between = ring[(k + 1) % count], &to = ring[(k + 2) % count];
            // Out from the wheel, toward the letter between; through the middle of a wheel of four.
            const Vec2 outward = glm::normalize(between.point - (from.point + to.point) / 2.f);
            if (count >= 4) {
                Way bowed;
                for (int step = 0; step <= 12; ++step) {
                    const float t = static_cast<float>(step) / 12;
                    bowed.push_back(glm::mix(from.point, to.point, t) + outward * bow * 4.f * t * (1 - t));
                }
                EXPECT_EQ(stroke(bowed), from.letter + to.letter) << "bowed past " << between.letter;
            }
            const Vec2 turn = between.point + glm::normalize(centre - between.point) * (cut - 0.5f);
            const Way inside = movesLandingOnEach({from.point, turn, to.point}, 6);
            EXPECT_EQ(stroke(inside), from.letter + between.letter + to.letter) << "cutting inside " << between.letter;
        }
    }
}

// The words here once lost a letter between two frames.
class QuickWheelJourney : public WheelJourney, public testing::WithParamInterface<std::uint64_t> {
protected:
    QuickWheelJourney() : WheelJourney(GetParam()) {}
};

TEST_P(QuickWheelJourney, AQuickStrokeReadsTheLettersBetweenItsFrames) {
    const struct {
        int level;
        const char* word;
        int moves;
    } strokes[] = {{68, "STATE", 2}, {68, "TASTE", 2}, {68, "STATUE", 2}, {200, "PEER", 3}, {200, "SUPER", 2}};
    for (const auto& [level, word, moves] : strokes) {
        SCOPED_TRACE(word);
        if (player.level() != level) openLevel(level);
        EXPECT_EQ(stroke(steadyThrough(tilesOf(word), moves)), word);
        // The driver's own swipe lands on every letter, at any pace.
        for (const int each : {1, 2, 4, 10, 30})
            EXPECT_EQ(stroke(movesLandingOnEach(tilesOf(word), each)), word) << each;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, QuickWheelJourney, testing::Values(1, 2, 3, 4, 5, 6));

TEST_F(WheelJourney, AButtonPressedUnderAHeldSwipeEndsItUnjudged) {
    openLevel(30);
    for (const char* button : {"_btnSwapWord", "_btnHint"}) {
        SCOPED_TRACE(button);
        player.wait(0.5f);
        ASSERT_EQ(hold(movesLandingOnEach(tilesOf("BOU"), 4), 1), "BOU");
        player.takeSounds();
        player.tap(button);
        EXPECT_EQ(lit(), "");
        // The finger goes on over the tiles, which may have slid under it, and takes nothing.
        player.wait(0.5f);
        for (const Vec2 point : movesLandingOnEach(tilesOf("UND"), 4)) player.move(point, 1);
        EXPECT_EQ(lit(), "");
        player.up(1);
        player.wait(0.5f);
        for (const char* judged : {"CorrectMatch", "WrongMatch", "CancelMatch", "RepeatCorrect", "WordBonus"})
            EXPECT_THAT(player.takeSounds(), Not(Contains(judged)));
        EXPECT_FALSE(player.shows("BOU"));
        EXPECT_EQ(stroke(movesLandingOnEach(tilesOf("BOND"), 4)), "BOND");
    }
}

// The advertisement that comes on a return to the game waits for the stroke that the finger has held across the break.
// The stroke is judged, and then the advertisement comes.
TEST_F(WheelJourney, AStrokeHeldAcrossABreakIsJudgedBeforeTheReturnsAdvertisement) {
    openLevel(4);
    player.wait(GlobalVariable::defaultAdInterval);
    const std::vector<Vec2> letters = tilesOf("EAT");
    drawHeld({letters[0], letters[1]});
    player.minimise();
    player.restore();
    player.wait(0.5f);
    EXPECT_FALSE(player.canTap("closeAd"));
    player.move(letters[2]);
    player.up();
    player.wait(0.3f);
    EXPECT_TRUE(isFound("EAT"));
    EXPECT_TRUE(player.waitUntil([&] { return player.canTap("closeAd"); }, 3));
}

// A panel that the player opens with another finger opens at once, over the swipe, which it freezes. Letting go there
// is no word, and leaves nothing for the next.
TEST_F(WheelJourney, APanelOpenedUnderAHeldSwipeFreezesItAndItsLettersGoWithTheFinger) {
    openLevel(30);
    player.wait(0.5f);
    ASSERT_EQ(hold(movesLandingOnEach(tilesOf("BOU"), 4), 1), "BOU");
    player.tap("_btnShop");
    for (const Vec2 point : movesLandingOnEach(tilesOf("UND"), 4)) player.move(point, 1);
    EXPECT_EQ(lit(), "BOU");
    player.takeSounds();
    player.up(1);
    press("Close");
    press("Close:1");
    ASSERT_TRUE(player.waitUntil([&] { return player.canSwipe(); }));
    EXPECT_EQ(lit(), "");
    EXPECT_FALSE(player.shows("BOU"));
    const std::vector<std::string> sounds = player.takeSounds();
    for (const char* judged : {"CorrectMatch", "WrongMatch", "CancelMatch", "RepeatCorrect", "WordBonus"})
        EXPECT_THAT(sounds, Not(Contains(judged)));
    EXPECT_EQ(stroke(movesLandingOnEach(tilesOf("BOND"), 4)), "BOND");
    EXPECT_EQ(LineDrawer::instance->CountCombo, 1);
}

// Whatever the popup, a stroke that it cuts short is no word: the letters are dropped and the streak goes on.
TEST_F(WheelJourney, AStrokeThatAPopupCutsShortIsDroppedWithoutAJudgement) {
    const struct {
        const char* open;
        const char* close;
    } popups[] = {{"_btnWatchVideo", "closeAd"}, {"_btnSetting", "_btnBack"}};
    for (const auto& [open, close] : popups) {
        SCOPED_TRACE(open);
        player.put("currentLevelSave", Json::object());
        openLevel(30);
        EXPECT_EQ(stroke(movesLandingOnEach(tilesOf("BUD"), 4)), "BUD");
        ASSERT_EQ(LineDrawer::instance->CountCombo, 1);
        ASSERT_EQ(hold(movesLandingOnEach(tilesOf("BO"), 4), 1), "BO");
        player.tap(open);
        player.wait(0.5f);
        player.takeSounds();
        player.up(1);
        player.wait(0.5f);
        const std::vector<std::string> sounds = player.takeSounds();
        for (const char* judged : {"CorrectMatch", "WrongMatch", "CancelMatch", "RepeatCorrect", "WordBonus"})
            EXPECT_THAT(sounds, Not(Contains(judged)));
        press(close);
        ASSERT_TRUE(player.waitUntil([&] { return player.canSwipe(); }));
        EXPECT_EQ(lit(), "");
        EXPECT_FALSE(player.shows("BO"));
        EXPECT_EQ(stroke(movesLandingOnEach(tilesOf("BOND"), 4)), "BOND");
        EXPECT_EQ(LineDrawer::instance->CountCombo, 2);
    }
}

TEST_F(WheelJourney, TheTilesAreReadOnlyWhereTheyHaveLanded) {
    for (const auto& [id, word] : {std::pair{22, "FLUTE"}, {32, "TIDAL"}}) {
        SCOPED_TRACE(word);
        reachLevel(id);
        loadLevel(id);
        // A press while they fly in is not read, even once they have landed.
        ASSERT_TRUE(player.waitUntil([&] { return player.level() == id && !player.tiles().empty(); }));
        player.wait(0.2f);
        EXPECT_FALSE(player.canSwipe());
        const Way early = movesLandingOnEach(tilesOf(word), 8);
        player.down(early.front());
        for (std::size_t k = 1; k < early.size(); ++k) player.move(early[k]);
        EXPECT_EQ(lit(), "");
        player.up();
        ASSERT_TRUE(player.waitUntil([&] { return player.canSwipe(); }, 1));
        EXPECT_EQ(stroke(movesLandingOnEach(tilesOf(word), 4)), word);
    }
}

TEST_F(WheelJourney, AWrongWordTakesTheStreakAway) {
    openLevel(30);
    for (const char* word : {"BOD", "BUD", "BUN"}) player.swipe(word);
    ASSERT_TRUE(sees("COMBO ×3"));
    player.swipe("DNB");
    player.step();
    EXPECT_FALSE(player.shows("COMBO"));
}

} // namespace
} // namespace spellbough
