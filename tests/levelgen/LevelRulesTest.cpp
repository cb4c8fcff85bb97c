/*
 * Checks which words a Lexicon takes from a wheel, and which faults faultsOf finds in a level or
 * in a list of levels. Both halves use one Lexicon built from the word lists, and levelOf makes
 * levels whose accepted words agree with it, so a fault comes from the grid or from a deliberate
 * change.
 */
#include "levelgen/generator/LevelRules.h"
#include "levelgen/generator/LevelFiles.h"

#include <gmock/gmock.h>

namespace levelgen {
namespace {

using namespace testing;

const Lexicon& lexicon() {
    // A local static is built on the first call, so the lists are loaded once for the tests of
    // this program.
    static const Lexicon words(Options{}.scowl, WORDS_FOLDER);
    return words;
}

Level levelOf(const std::string& wheel, std::vector<std::string> rows) {
    return {wheel, std::move(rows), lexicon().acceptedFrom(wheel)};
}

TEST(Lexicon, AsksForFamiliarWordsButAcceptsEveryDecentOne) {
    enum Standing { Refused, Bonus, Answer };
    // TOOT needs two Ts and two Os, and STONE has one of each.
    const struct {
        std::string wheel, word;
        Standing standing;
    } cases[]{
        {"STONE", "NOTE", Answer},   {"OTTER", "OTTER", Answer}, {"FACE", "CAFE", Answer},    {"STONE", "NOTES", Bonus},
        {"COLOUR", "COLOUR", Bonus}, {"STONE", "ONSET", Answer}, {"PUSH", "UPS", Bonus},      {"LATER", "ARTEL", Bonus},
        {"STONE", "TOOT", Refused},  {"STONE", "ON", Refused},   {"PAIRS", "PARIS", Refused}, {"TRACE", "ETC", Refused},
        {"CARP", "CRAP", Refused},
    };
    for (const auto& [wheel, word, standing] : cases) {
        // The count is compared with a bool, so a word listed twice fails as well. A Bonus word is
        // in the first list but not in the second.
        EXPECT_EQ(std::ranges::count(lexicon().acceptedFrom(wheel), word), standing != Refused) << word;
        EXPECT_EQ(std::ranges::count(lexicon().familiarFrom(wheel), word), standing == Answer) << word;
    }
}

TEST(LevelRules, NamesEachKindOfBadGrid) {
    // NEST across with NET down from its N meets the plan of two answers. In the case that ends in
    // T--N, TEN down from the T makes a third.
    const struct {
        std::vector<std::string> rows;
        std::string fault;
        bool hasLoneWord = false;
    } cases[]{
        {{"NEST", "E", "T"}, "differ in length"},
        {{"NEST-", "E----", "T----"}, "empty border"},
        {{"NEST----TEN"}, "too large"},
        {{"NEST", "----", "TEN-"}, "not connected"},
        {{"NEST", "E---", "T--S"}, "not connected"},
        {{"NEST", "E---", "T---"}, "one lone word", true},
        {{"NEST", "E--E", "T--N"}, "should be 2 answers"},
        {{"SENT", "E---", "T---"}, "wheel word is not an answer"},
        {{"NEST", "E---", "W---"}, "NEW is not a familiar word"},
        {{"NEST", "E---"}, "NE is not a familiar word"},
        {{"NEST", "E---", "S---", "T---"}, "NEST comes twice"},
        {{"TENS", "E---", "N---"}, "TEN also comes with an S"},
    };
    for (const auto& [rows, fault, hasLoneWord] : cases) {
        const LevelPlan plan{.wheelSize = 4, .answers = 2, .hasLoneWord = hasLoneWord};
        // A grid may have several faults, so the wanted one need only be among them.
        EXPECT_THAT(faultsOf(levelOf("NEST", rows), plan, lexicon()), Contains(HasSubstr(fault)));
    }
}

TEST(LevelRules, FindsAMissingBonusWordAndAWheelUsedTwice) {
    const std::vector<LevelPlan> plans{{.id = 1, .wheelSize = 4, .answers = 2},
                                       {.id = 2, .wheelSize = 4, .answers = 2}};
    // SENT has the letters of NEST, so it counts as the same wheel in spite of its spelling.
    std::vector levels{levelOf("NEST", {"NEST", "E---", "T---"}), levelOf("SENT", {"SENT", "E---", "T---"})};
    std::erase(levels[0].accepted, "TENS");
    // ElementsAre allows no further fault and fixes the order.
    EXPECT_THAT(faultsOf(levels, plans, lexicon()),
                ElementsAre(StartsWith("level 1: the accepted words"), StartsWith("level 2: an earlier wheel")));
}

} // namespace
} // namespace levelgen
