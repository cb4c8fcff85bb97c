/*
 * Loads the shipped levels, quests and daily words through the game's own readers and holds them
 * to what the board, the level map, the dictionary and the quest list need. The fixture keeps
 * levels and grids side by side, so level `id` sits at index `id - 1` in both. `Wheel` turns a
 * level's letters into tile areas and reads a finger's path over them without a running board; the
 * two spelling tests feed it strokes for the accepted words.
 */
#include "board/BoardGeometry.h"
#include "board/LetterGrid.h"
#include "board/SwipeReading.h"
#include "core/DataController.h"
#include "levelgen/generator/LevelFiles.h"
#include "levelgen/generator/LevelRules.h"
#include "services/definitions/OfflineDictionary.h"
#include "support/Strokes.h"
#include "toolkit/FuncStr.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>
#include <sstream>

namespace spellbough {
namespace {

using namespace testing;

// A newline at the end adds no empty line, and an empty text gives no lines at all.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ShippedLevels : public Test {
protected:
    // Runs anew for each test of the fixture, so a fault in the files shows up in all of them.
    // Only EXPECT fits here, as the fatal assertions can't be used in a constructor.
    ShippedLevels() {
        for (int group = 1; group <= 7; ++group) {
            const GroupData data =
                DataController::ConverToGroupData(DataController::LoadListData(std::to_string(group)));
            EXPECT_EQ(data.IDGroup, group);
            // Starts one zero counter per page. The reference stays good through the inner loop
            // because `pageSizes` grows only once per group.
            auto& pages = pageSizes.emplace_back(data.CountPage);
            for (const auto& row : data.ListLevel) {
                std::string wheel = row.Word;
                // Single capitals joined by hyphens, at least two of them: "C-A-T" passes and
                // becomes "CAT" below.
                EXPECT_THAT(wheel, MatchesRegex("[A-Z](-[A-Z])+"));
                std::erase(wheel, '-');
                levels.push_back({wheel, linesOf(row.Code), linesOf(row.AllWord)});
                grids.emplace_back(row.Code);
                // Compared after the push, so ids must run 1, 2, 3 and on across the groups
                // without a gap. The other tests index by that.
                EXPECT_EQ(row.IDLevel, levels.size());
                // Pages count from 1. A page of 0 or one beyond `CountPage` makes `at` throw
                // instead of writing outside the counters.
                ++pages.at(row.IDPage - 1);
            }
        }
    }

    std::vector<levelgen::Level> levels;
    std::vector<LetterGrid> grids;
    std::vector<std::vector<int>> pageSizes;
};

TEST_F(ShippedLevels, KeepEveryRule) {
    const levelgen::Lexicon lexicon(levelgen::Options{}.scowl, WORDS_FOLDER);
    EXPECT_THAT(levelgen::faultsOf(levels, levelgen::planLevels(), lexicon), IsEmpty());
}

TEST_F(ShippedLevels, GiveTheBoardTheAnswersAndChallengeWordsThatWereChecked) {
    for (int id = 1; id <= std::ssize(levels); ++id) {
        SCOPED_TRACE(id);
        std::vector<std::string> answers;
        // The board finds its answers by searching the grid, the generator by reading the rows.
        // Both must give the same words the same number of times, in whatever order.
        for (const Word& answer : ToolSearchWordInArray(grids[id - 1])) answers.push_back(answer.word);
        EXPECT_THAT(answers, UnorderedElementsAreArray(levelgen::answersOf(levels[id - 1].rows)));
        EXPECT_THAT(answers, IsSubsetOf(levels[id - 1].accepted));
        // Levels 10, 15, 20 and so on have one challenge word. Level 5 is too early and level 12
        // is no multiple of 5, so they have none.
        EXPECT_THAT(challengeWords(grids[id - 1]), SizeIs(id >= 10 && id % 5 == 0 ? 1 : 0));
    }
}

TEST_F(ShippedLevels, HaveADefinitionForEveryAnswerAndDailyWord) {
    // Collected in a set first, so a word used on many levels is looked up and reported once.
    std::set<std::string> words;
    for (const LetterGrid& grid : grids)
        for (const Word& answer : ToolSearchWordInArray(grid)) words.insert(answer.word);
    for (const auto& gift : DataController::LoadListDailyGift("DailyGift")) words.insert(gift.Word);

    const OfflineDictionary dictionary;
    for (const std::string& word : words)
        EXPECT_FALSE(dictionary.lookUp(FuncStr::lowerCase(word)).senses.empty()) << word;
}

TEST_F(ShippedLevels, FitTheLevelMapAndTheTutorial) {
    // Round brackets matter: this is four pages of 16 levels, where braces would make a list of 4
    // and 16. The first group has 52 levels, two groups have 64 and four have 80, which makes 500
    // together.
    const std::vector four(4, 16), five(5, 16);
    ASSERT_THAT(pageSizes, ElementsAre(ElementsAre(4, 8, 12, 12, 16), four, four, five, five, five, five));
    EXPECT_EQ(levels[0].wheel, "CAT");
    // ACT reads across and CAT down the middle column.
    EXPECT_THAT(levels[0].rows, ElementsAre("ACT", "-A-", "-T-"));
}

TEST_F(ShippedLevels, GrowHarderWithoutLeaningOnTheSameWords) {
    constexpr int levelsBeforeARepeat = 5;
    // Compared for equality, not as limits: levels 5 to 16 must all have four letters, and at
    // least one of them must have exactly five answers. From 17 to 52 the wheels have five
    // letters.
    const struct {
        int lastLevel;
        std::set<std::size_t> wheelSizes;
        std::size_t mostAnswers;
    } stretches[]{{4, {3}, 3}, {16, {4}, 5}, {52, {5}, 6}, {199, {5, 6}, 9}, {500, {6, 7}, 12}};

    std::map<std::string, int> lastMet;
    // Lives outside the loop over the stretches, so each one goes on where the last stopped.
    int id = 1;
    for (const auto& stretch : stretches) {
        std::set<std::size_t> wheelSizes;
        std::size_t mostAnswers = 0;
        for (; id <= stretch.lastLevel; ++id) {
            const auto answers = levelgen::answersOf(levels.at(id - 1).rows);
            wheelSizes.insert(levels[id - 1].wheel.size());
            mostAnswers = std::max(mostAnswers, answers.size());
            for (const auto& answer : answers) {
                // Gives 0 for a word not met before. A word on level 10 may return on level 16,
                // since 16 - 10 = 6, but not on level 15. Two equal answers on one level fail too,
                // with a distance of 0.
                const int last = std::exchange(lastMet[answer], id);
                EXPECT_TRUE(last == 0 || id - last > levelsBeforeARepeat) << answer << " on level " << id;
            }
        }
        EXPECT_EQ(wheelSizes, stretch.wheelSizes) << "up to level " << stretch.lastLevel;
        EXPECT_EQ(mostAnswers, stretch.mostAnswers) << "up to level " << stretch.lastLevel;
    }
}

/// A level's wheel as the finger meets it, in canvas units, with the letters in a given order around it.
class Wheel {
public:
    explicit Wheel(std::string letters) : letters_(std::move(letters)) {
        const int count = static_cast<int>(letters_.size());
        // Area `k` belongs to letter `k`, which lets `read` turn tile indices back into letters.
        for (int k = 0; k < count; ++k) areas_.push_back({tilePlace(k, count), tileHitRadius(count)});
    }

    /// The middles of the tiles that spell the word, each the first free one with its letter.
    std::vector<Vec2> tilesOf(const std::string& word) const {
        std::vector<Vec2> centres;
        std::string free = letters_;
        for (const char letter : FuncStr::upperCase(word)) {
            const std::size_t tile = free.find(letter);
            // Without this check the missing position would be used as an index below.
            if (tile == std::string::npos) throw std::logic_error("the wheel lacks the letters of " + word);
            centres.push_back(areas_[tile].centre);
            // Marks the tile as taken, so a doubled letter goes on to the next tile that has it.
            // The hyphen can't match a letter of a word.
            free[tile] = '-';
        }
        return centres;
    }
    std::string read(std::span<const Vec2> path) const {
        // Receives the tile indices in the order in which they are swiped; the whole path is
        // handed over at once.
        std::vector<int> swipe;
        readSwipe(areas_, path, 0, true, swipe, [](const SwipeChange&) { return true; });
        std::string word;
        for (const int tile : swipe) word += letters_[tile];
        return word;
    }

private:
    std::string letters_;
    std::vector<TileArea> areas_;
};

/// The level's own order and a few shuffles of it.
std::vector<std::string> wheelOrders(const std::string& letters) {
    std::vector orders{letters};
    // Seeded by the number of letters alone, so a failing order comes back on the next run.
    std::mt19937 chance(static_cast<std::uint32_t>(letters.size()));
    // Each shuffle starts from a fresh copy of the level's own order, so the result holds four
    // orders, some of which may be equal.
    for (int shuffle = 0; shuffle < 3; ++shuffle) std::ranges::shuffle(orders.emplace_back(letters), chance);
    return orders;
}

TEST_F(ShippedLevels, LetEveryWordBeSpelledAtAnyNumberOfMovesALetter) {
    for (int id = 1; id <= std::ssize(levels); ++id) {
        for (const std::string& order : wheelOrders(levels[id - 1].wheel)) {
            const Wheel wheel(order);
            for (const std::string& word : levels[id - 1].accepted) {
                const std::vector<Vec2> tiles = wheel.tilesOf(word);
                // From a finger seen once per letter, as when frames are slow, to one seen thirty
                // times.
                for (const int moves : {1, 2, 4, 10, 30}) {
                    EXPECT_EQ(wheel.read(movesLandingOnEach(tiles, moves)), FuncStr::upperCase(word))
                        << "level " << id << ", wheel " << order << ", " << moves << " moves a letter";
                }
            }
        }
    }
}

// Wherever its frames fall: the slowest of the wheels is the one of seven, where a stroke turns most sharply.
TEST_F(ShippedLevels, LetEveryWordBeSpelledByAStrokeOfSixtyPixelsAFrame) {
    // At 540 x 960, whose pixels are two canvas units.
    constexpr float stride = 2 * 60;
    for (int id = 1; id <= std::ssize(levels); ++id) {
        for (const std::string& order : wheelOrders(levels[id - 1].wheel)) {
            const Wheel wheel(order);
            for (const std::string& word : levels[id - 1].accepted) {
                const std::vector<Vec2> tiles = wheel.tilesOf(word);
                // Shifts where along the stroke the frames fall: with a stride of 120 units, 0.25
                // puts them 30 units later.
                for (const float phase : {0.f, 0.25f, 0.5f, 0.75f}) {
                    EXPECT_EQ(wheel.read(steadyStroke(tiles, stride, phase)), FuncStr::upperCase(word))
                        << "level " << id << ", wheel " << order << ", frames " << phase << " of a stride late";
                }
            }
        }
    }
}

TEST(ShippedQuests, CanAllBeShownCountedAndPaid) {
    std::set<int> ids;
    std::map<int, std::vector<int>> ladders;
    int dailyPool = 0;
    for (const auto& quest : DataController::LoadListQuest("ListQuest")) {
        SCOPED_TRACE(quest.Title);
        const int kind = quest.TypeQuest, target = quest.TagetQuest;
        EXPECT_TRUE(ids.insert(quest.ID).second);
        EXPECT_THAT(kind, AllOf(Ge(1), Le(8))) << "the smallest combo is never counted";
        EXPECT_THAT(quest.TypeGift, AnyOf(0, 2, 3, 5)) << "only gold and hints do anything";
        EXPECT_GT(quest.CountGift, 0);
        EXPECT_GT(target, 0);
        // The spaces keep a target of 5 from being found inside 15. Targets of 1 and 2 may be
        // worded without a figure.
        if (target > 2) {
            EXPECT_THAT(quest.Title, HasSubstr(fmt::format(" {} ", target)));
        }
        // It is the quests with 0 here that form the ladders; the others go to the daily pool.
        if (quest.isQuestMain == 0)
            ladders[kind].push_back(target);
        else
            ++dailyPool;
    }
    EXPECT_GE(dailyPool, 10);
    // The map sorts its keys, so this fixes the exact kinds with a ladder. Kind 5 has none and may
    // occur only in the daily pool.
    EXPECT_THAT(ladders, ElementsAre(Key(1), Key(2), Key(3), Key(4), Key(6), Key(7), Key(8)));
    // Looks for a target that is not below the next one. Targets of 5, 10, 10 would fail at the
    // equal pair.
    for (const auto& [kind, targets] : ladders)
        EXPECT_EQ(std::ranges::adjacent_find(targets, std::greater_equal{}), targets.end()) << "kind " << kind;
}

TEST(ShippedDailyWords, LastAWholeCycleWithoutARepeat) {
    std::set<int> ids;
    std::set<std::string> words;
    for (const auto& gift : DataController::LoadListDailyGift("DailyGift")) {
        SCOPED_TRACE(gift.Word);
        EXPECT_TRUE(ids.insert(gift.ID).second);
        EXPECT_TRUE(words.insert(gift.Word).second);
        // A capital first and a single full stop, at the very end.
        EXPECT_THAT(gift.Description, MatchesRegex("[A-Z][^.]+\\."));
    }
    EXPECT_GE(words.size(), 30U);
}

} // namespace
} // namespace spellbough
