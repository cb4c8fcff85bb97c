/*
 * Looks words up in the dictionary that comes with the game, from the search in a sorted text file
 * up to the service that answers like a web request. The lower tests compare the lines or senses
 * found with short expected texts. The service test sends several requests at once, drops one and
 * polls until the last is done.
 */
#include "engine/platform/Json.h"
#include "services/definitions/OfflineDefinitionService.h"
#include "services/definitions/SortedTextFile.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <thread>

namespace spellbough {
namespace {

using namespace testing;

TEST(SortedTextFile, FindsTheLinesAtEitherEndAndBetween) {
    const TempFolder folder;
    // The lines are in sorted order, which the search relies on, and the last has no line break.
    // The space at the end of a search text keeps beetle out of the lines for bee.
    std::ofstream(folder.path() / "list") << "ant 1\nbee 2\nbee 3\nbeetle 4\nwasp 5";
    SortedTextFile file(folder.path() / "list");
    EXPECT_THAT(file.linesStartingWith("ant "), ElementsAre("ant 1"));
    EXPECT_THAT(file.linesStartingWith("bee "), ElementsAre("bee 2", "bee 3"));
    EXPECT_THAT(file.linesStartingWith("wasp "), ElementsAre("wasp 5"));
    // One text that sorts before the first line, one between two lines and one after the last.
    for (const char* absent : {"a ", "cow ", "zebra "}) EXPECT_THAT(file.linesStartingWith(absent), IsEmpty());
}

TEST(OfflineDictionary, LeadsWithTheEverydaySenseOfAWordOrOfItsBase) {
    // An inflected form leads with its base and a colon, as in cats. A word with an everyday sense
    // of its own, such as rose, leads with that and not with a verb it might also be a form of.
    const std::pair<std::string, std::string> cases[] = {
        {"owl", "nocturnal bird"},      {"cats", "cat: feline mammal"}, {"ran", "run: move fast"},
        {"hoping", "hope: expect"},     {"nicest", "nice: pleasant"},   {"won", "win: be the winner"},
        {"rose", "any of many shrubs"}, {"seed", "a small hard fruit"}, {"who", "which person"},
    };
    const OfflineDictionary dictionary;
    for (const auto& [word, start] : cases) EXPECT_THAT(dictionary.lookUp(word).senses.at(0).text, StartsWith(start));

    const JsonReader everyday = JsonReader::load("definitions.json")["everyday"];
    // Searches inside the text instead of at its start, which leaves room for a base form in
    // front.
    for (const std::string& word : everyday.keys())
        EXPECT_THAT(dictionary.lookUp(word).senses.at(0).text, HasSubstr(everyday[word].text())) << word;
}

TEST(OfflineDictionary, LeavesOutRudeSensesNamesAndExamples) {
    const std::pair<std::string, std::string> unwanted[] = {
        {"prick", "penis"}, {"spade", "Black person"}, {"tool", "penis"}, {"bull", "unacceptable behavior"},
        {"ate", "goddess"}, {"owner", "own: "},        {"run", "\""},
    };
    const OfflineDictionary dictionary;
    for (const auto& [word, part] : unwanted) {
        // The list must not be empty, because Each() also holds for a list with nothing in it.
        EXPECT_THAT(dictionary.lookUp(word).senses,
                    AllOf(Not(IsEmpty()), Each(Field(&Sense::text, Not(HasSubstr(part))))))
            << word;
    }
    for (const char* nonsense : {"", " ", "zzzz", "cat n", "../cat"})
        EXPECT_THAT(dictionary.lookUp(nonsense).senses, IsEmpty()) << nonsense;
}

TEST(OfflineDefinitionService, AnswersInItsOwnNameOnlyAndSkipsWhatWasDropped) {
    OfflineDefinitionService service;
    const auto ask = [&](const std::string& word, const std::string& sources) {
        return service.get("/v4/word.json/" + word + "/definitions?limit=200&sourceDictionaries=" + sources +
                           "&api_key=");
    };
    auto dropped = ask("dog", "all");
    const auto elsewhere = ask("owl", "wiktionary"), owl = ask("owl", "all"), the = ask("the", "all"),
               unknown = ask("zzzz", "all");
    // One poll comes before the drop, so the request is given up after the service has had a
    // chance to take it on. The others must still be answered.
    service.poll();
    dropped.reset();
    // The last word asked for is the one waited on, and the earlier answers are read once it is
    // done. That holds only while the service answers in the order of asking.
    for (; !unknown->done; service.poll()) std::this_thread::yield();

    EXPECT_TRUE(elsewhere->httpError);
    EXPECT_TRUE(unknown->httpError);
    EXPECT_EQ(Json::parse(owl->text)[0]["word"], "owl");
    EXPECT_EQ(Json::parse(owl->text)[0]["sourceDictionary"], "WordNet 3.0, Princeton University");
    // The answer for this word names the game as its source, so the service must keep the two
    // sources apart.
    EXPECT_EQ(Json::parse(the->text)[0]["sourceDictionary"], "Spellbough");
}

} // namespace
} // namespace spellbough
