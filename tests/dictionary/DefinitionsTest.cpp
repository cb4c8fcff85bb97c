/*
 * Feeds hand-written JSON answers to readDefinitions and compares the numbered text and the
 * credited source that come back; ReplaceString, which strips the tags, is checked by itself
 * first. Sources::Preferred demands complete entries and Sources::All tolerates gaps, but a
 * malformed or oversized answer gives an empty result. Nothing here needs a running game or a
 * network.
 */
#include "dictionary/Definitions.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace spellbough {
namespace {

std::string repeated(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

TEST(Definitions, TagsAreRemovedAndALoneBracketStays) {
    // In the last case the tag runs from the first opening bracket to the first closing one, four
    // characters in all, which leaves the second closing bracket as ordinary text.
    const std::pair<std::string, std::string> cases[] = {
        {"<i>a</i> or <i>b</i>", "a or b"},
        {"a > b <em>c", "a > b c"},
        {"<b>x</b> < y", "x < y"},
        {"<<b>b> c", "b> c"},
    };
    for (const auto& [marked, plain] : cases) EXPECT_EQ(ReplaceString(marked), plain);
}

TEST(Definitions, ThePreferredSourceMustGiveEveryText) {
    const std::string whole = R"({"partOfSpeech": "noun", "text": "A <i>pet</i>.", "attributionText": "", "word": "cat",
        "sourceDictionary": "other", "wordnikUrl": "", "labels": null, "attributionUrl": ""})";
    const auto entry = readDefinitions(fmt::format("[{0}, {0}]", whole), Sources::Preferred);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->text, "1. (noun) A pet.\n2. (noun) A pet.\n");
    // The entries name "other", yet an answer from the preferred source is credited by that
    // source's fixed name.
    EXPECT_EQ(entry->source, "wiktionary");

    // Cutting at the last comma drops attributionUrl alone, and one incomplete entry out of two
    // rejects the whole answer.
    const std::string partial = whole.substr(0, whole.rfind(',')) + "}";
    EXPECT_FALSE(readDefinitions(fmt::format("[{}, {}]", whole, partial), Sources::Preferred));
}

TEST(Definitions, AllSourcesMayLeaveOutAnythingAndTheFirstNamedIsCredited) {
    const auto entry = readDefinitions(
        R"([{"text": "one", "score": "7"}, {"partOfSpeech": "verb", "text": 2, "sourceDictionary": "century"},
            {"sourceDictionary": "later", "score": 0}])",
        Sources::All);
    ASSERT_TRUE(entry);
    // A missing part of speech leaves empty parentheses, a missing text leaves the rest of its
    // line empty, and the number 2 is read as text.
    EXPECT_EQ(entry->text, "1. () one\n2. (verb) 2\n3. () \n");
    EXPECT_EQ(entry->source, "century");
    EXPECT_EQ(readDefinitions("[{}]", Sources::All).value().source, "wordnet, century, ahd - 5");
}

TEST(Definitions, BadAnswersGiveNothing) {
    // The text goes in unescaped, so it must hold no quote or backslash unless the JSON is meant
    // to break.
    const auto withText = [](const std::string& text) { return R"([{"text": ")" + text + "\"}]"; };
    // Some of these are sound JSON that exceeds a limit: 2147483648 is one above the largest
    // 32-bit int, the long text has 100,000 characters and the list of empty entries has 201. The
    // byte e9 on its own is not valid UTF-8.
    const std::string answers[] = {
        "",
        "[]",
        "<html>Bad gateway</html>",
        R"({"text": "not a list"})",
        R"([{"text": "cut sho)",
        R"([{"text": "a"}, 3])",
        R"([{"labels": "not a list"}])",
        R"([{"score": 1.5}])",
        R"([{"score": 2147483648}])",
        withText("caf\xe9"),
        withText(repeated("long ", 20'000)),
        withText(repeated("<a>", 5'000)),
        "[{}" + repeated(",{}", 200) + "]",
        "[{}]" + repeated(" ", 300'000),
        R"([{"labels": )" + repeated("[", 100'000) + repeated("]", 100'000) + "}]",
    };
    for (const std::string& answer : answers)
        EXPECT_FALSE(readDefinitions(answer, Sources::All)) << answer.substr(0, 40);
}

} // namespace
} // namespace spellbough
