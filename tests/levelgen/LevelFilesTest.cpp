/*
 * Runs makeLevelFiles on a copy of the word lists and a scratch output folder, then checks what it
 * writes, returns and refuses. Tests bend the options, the plans, a word list or the output folder
 * before the call. The output folder starts with a 1.json that holds "old", so a refusal can be
 * told from a run that wrote something.
 */
#include "levelgen/generator/LevelFiles.h"

#include "engine/platform/Resources.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace levelgen {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class LevelFiles : public Test {
protected:
    LevelFiles() {
        fs::copy(WORDS_FOLDER, words.path());
        out.write("1.json", "old");
    }

    std::string firstFile() const { return spellbough::resources::readFile(out.path() / "1.json"); }

    // Besides the message, this needs 1.json untouched and no second entry in the output folder,
    // so it suits a folder that holds just 1.json once the call has failed.
    void expectRefusal(const std::string& message) {
        EXPECT_THAT([&] { makeLevelFiles(options, plans); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
        EXPECT_EQ(firstFile(), "old");
        EXPECT_EQ(std::distance(fs::directory_iterator(out.path()), {}), 1);
    }

    // Must stay above options, whose initializer reads both paths.
    spellbough::TempFolder words, out;
    Options options{.words = words.path(), .out = out.path()};
    std::vector<LevelPlan> plans{{.id = 20, .group = 1, .wheelSize = 5, .answers = 5, .hasLoneWord = true},
                                 {.id = 21, .group = 2, .wheelSize = 7, .answers = 12}};
};

TEST_F(LevelFiles, TheSeedDecidesTheLevels) {
    auto madeWith = [&](std::uint32_t seed) {
        options.seed = seed;
        makeLevelFiles(options, plans);
        return firstFile();
    };
    const std::string first = madeWith(1);
    EXPECT_NE(madeWith(2), first);
    // This run starts over the files of seed 2, so it also shows that a plain run takes nothing
    // from what is already there.
    EXPECT_EQ(madeWith(1), first);
}

TEST_F(LevelFiles, AMissingListIsNamedAndNothingIsWritten) {
    fs::remove(words.path() / "never-accepted.txt");
    expectRefusal("never-accepted.txt");
    // never-accepted.txt is still missing here, so the scowl folder has to be the first one
    // complained about.
    options.scowl = words.path() / "nowhere";
    expectRefusal("nowhere/english-words.10");
}

TEST_F(LevelFiles, AMisspeltAnswerInTheReviewedListIsRefused) {
    words.write("also-answers.txt", "otter ottre");
    expectRefusal("OTTRE");
}

TEST_F(LevelFiles, APlanThatCannotBeFilledIsRefused) {
    // Three different letters make at most six three-letter words, far short of the 12 answers
    // this plan asks for.
    plans.back().wheelSize = 3;
    expectRefusal("level 21: found no wheel");
}

TEST_F(LevelFiles, LevelsThatBreakTheRulesAreRefused) {
    // Both plans demand the wheel SNOW; the first may have it, so the blame falls on level 6.
    plans.assign(2, {.id = 5, .group = 1, .wheelSize = 4, .answers = 3, .wheel = "SNOW"});
    plans.back().id = 6;
    expectRefusal("level 6: an earlier wheel");
}

TEST_F(LevelFiles, AMendNeedsTheLevelsThatItKeeps) {
    options.mend = true;
    // The "old" in 1.json is not JSON and 2.json does not exist, so there are no levels to keep.
    expectRefusal("cannot read");
}

TEST_F(LevelFiles, AMendRemakesOnlyTheLevelsThatUseAStruckWord) {
    plans.front() = {.id = 20, .group = 1, .wheelSize = 5, .answers = 2};
    // A full run comes first because mending starts from existing files.
    makeLevelFiles(options, plans);
    const std::string second = spellbough::resources::readFile(out.path() / "2.json");
    const std::string reviewed = spellbough::resources::readFile(words.path() / "never-answers.txt");
    auto firstLevel = [&] { return nlohmann::json::parse(firstFile()).at(0); };
    options.mend = true;

    const struct {
        std::string struck;
        std::vector<int> remade;
        std::string wheel, rows;
    } cases[]{
        {"", {}, "S-T-O-N-E", "STONE\n---O-\n---T-\n---E-"},
        // Another word fits the same cells.
        {"note", {20}, "S-T-O-N-E", "STONE\n---E-\n---S-\n---T-"},
        // The wheel word goes, and another word of the same letters takes its place in a new grid.
        {"note stone", {20}, "O-N-S-E-T", ""},
    };
    for (const auto& [struck, remade, wheel, rows] : cases) {
        SCOPED_TRACE(struck);
        // Built from the saved text on each pass, so a word struck in one case does not stay
        // struck in the next.
        words.write("never-answers.txt", reviewed + struck);
        // STONE with NOTE running down from its N. The entry has no WordBonus, yet TONES is
        // expected there even when no level is remade.
        out.write("1.json", R"([{"Word": "S-T-O-N-E", "Code": "STONE\n---O-\n---T-\n---E-"}])");
        EXPECT_EQ(makeLevelFiles(options, plans), remade);
        EXPECT_EQ(firstLevel().at("Word"), wheel);
        if (!rows.empty()) {
            EXPECT_EQ(firstLevel().at("Code"), rows);
        }
        EXPECT_THAT(firstLevel().at("WordBonus").get<std::string>(), HasSubstr("TONES"));
        EXPECT_EQ(spellbough::resources::readFile(out.path() / "2.json"), second);
    }
}

TEST_F(LevelFiles, AFileThatCannotBeWrittenSparesTheOthers) {
    // A folder of this name blocks the writing of 2.json. It must be gone after the failure too,
    // or the count of one entry would not hold.
    fs::create_directory(out.path() / "2.json.new");
    expectRefusal("cannot write");
}

} // namespace
} // namespace levelgen
