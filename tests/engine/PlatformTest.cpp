/*
 * Checks the platform helpers one by one: encryption, random numbers, calendar time, JSON reading,
 * alert texts, assets and folders. Most cases are tables of inputs with the exact result or
 * message expected. The JSON and alert cases belong together: a FileError carries plain words and
 * a path, and alertText lays both out for the player.
 */
#include "engine/platform/Cipher.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileError.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Json.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/render/Alert.h"
#include "support/ErrorOf.h"

#include <gmock/gmock.h>
#include <set>
#include <sstream>

namespace spellbough {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Thirty-two characters of one byte each make the 256 bits that this cipher needs; a shorter key
// is refused with an exception.
constexpr std::string_view key = "0123456789abcdefghijklmnopqrstuv";

// Made with: printf %s TEXT | openssl enc -aes-256-ecb -a -A -K <the key in hexadecimal>
TEST(Cipher, AgreesWithTheOpensslCommand) {
    // Padding is always added, so the text that fills its block of sixteen bytes exactly comes out
    // as 32 bytes, and the empty one as 16.
    const std::pair<const char*, const char*> vectors[] = {
        {"", "zKGJcn0+JLNUCgiokKlCUw=="},
        {"0", "76AieyszciEAddMOBmOofg=="},
        {"sixteen bytes!!!", "UTXjGTvvZx/Zs1Bs/yelrsyhiXJ9PiSzVAoIqJCpQlM="},
        {"Cây xanh 🌳", "4WVIrJbXpJT7NVx/w9jQAQ=="},
    };
    for (const auto& [plain, enciphered] : vectors) {
        EXPECT_EQ(cipher::toBase64(cipher::encrypt(plain, key)), enciphered);
        EXPECT_EQ(cipher::decrypt(cipher::fromBase64(enciphered), key), plain);
    }
}

TEST(Cipher, RejectsMalformedInput) {
    // The kinds of fault are a length that is no multiple of four, a foreign character, too much
    // padding, padding before the end, and spaces.
    for (const char* notBase64 : {"abc", "ab!d", "a===", "====", "ab==cdef", "    "})
        EXPECT_THROW(cipher::fromBase64(notBase64), std::runtime_error) << notBase64;
    // The last text is sixteen bytes long, a whole block, so it gets past a check of the length
    // and must fail on its padding.
    for (const char* notEnciphered : {"", "short", "has bad padding!"})
        EXPECT_THROW(cipher::decrypt(notEnciphered, key), std::runtime_error) << notEnciphered;
    EXPECT_THROW(cipher::encrypt("text", "short key"), std::runtime_error);
}

TEST(Random, FollowsTheReferenceSequenceAndKeepsToItsRanges) {
    Random random(0);
    EXPECT_EQ(random.next(), 0xe220a839U);
    EXPECT_EQ(random.next(), 0x6e789e6aU);

    std::set<int> seen;
    for (int n = 0; n < 200; ++n) {
        // The whole-number range leaves out its upper end, so -1 to 2 gives -1, 0 and 1. The seed
        // is fixed, so the draws are the same in every run.
        seen.insert(random.range(-1, 2));
        EXPECT_THAT(random.range(2.f, 3.f), testing::AllOf(testing::Ge(2), testing::Le(3)));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.range(4, 4), 4);
}

TEST(Clock, CalendarArithmetic) {
    const auto monthBefore = [](const char* time) { return formatLocalTime(addMonths(*parseLocalTime(time), -1)); };
    // A day that the earlier month lacks becomes that month's last, and January steps back into
    // the year before.
    EXPECT_EQ(monthBefore("2026-03-31T23:59:59"), "2026-02-28T23:59:59");
    EXPECT_EQ(monthBefore("2026-01-15T00:00:00"), "2025-12-15T00:00:00");
    for (const char* bad : {"", "2026-03-05", "2026-02-30T10:00:00", "2026-03-05T24:00:00", "2026-03-05T10:00:00Z"})
        EXPECT_FALSE(parseLocalTime(bad)) << bad;

    ManualClock clock(*parseLocalTime("2026-12-31T23:59:59"));
    // One and a half seconds after 23:59:59 is half a second into the new year.
    clock.advance(1.5);
    EXPECT_EQ(clock.today(), std::chrono::year{2027} / 1 / 1);
}

TEST(JsonReader, ErrorsNameTheFileAndTheField) {
    const JsonReader row = JsonReader::parse(R"([{"leaf": {"size": 9, "big": 5000000000}}])", "t.json").items()[0];
    const JsonReader leaf = row["leaf"];
    EXPECT_EQ(leaf.number("size", 1), 9);
    EXPECT_EQ(leaf.number("absent", 1), 1);
    EXPECT_EQ(errorOf([&] { leaf["size"].number(0, 4); }), "t.json: [0].leaf.size must be from 0 to 4");
    EXPECT_EQ(errorOf([&] { leaf["hue"]; }), "t.json: [0].leaf.hue is missing");
    EXPECT_EQ(errorOf([&] { leaf.text("size", ""); }), "t.json: [0].leaf.size must be a text");
    EXPECT_EQ(errorOf([&] { leaf.allowOnly({"size"}); }), "t.json: [0].leaf.big is not a known key");
    // Five thousand million does not fit a 32-bit integer, so it must be refused and not cut down.
    EXPECT_THAT(errorOf([&] { leaf["big"].integer(); }), StartsWith("t.json: [0].leaf.big must be from"));
    EXPECT_THAT(errorOf([] { JsonReader::parse("{\n,", "t.json"); }), StartsWith("t.json: parse error at line 2"));
}

/// The words that a player is shown for what `action` throws.
template <class Action>
std::string plainWordsOf(Action action) {
    // Only a FileError is turned into words; another exception passes through and fails the test.
    // The bar lets one comparison check both the words and the path.
    try {
        action();
    } catch (const FileError& error) {
        return error.plainWords() + " | " + error.file().string();
    }
    return "(no file error was thrown)";
}

TEST(JsonReader, ErrorsHavePlainWordsWithTheLineThatThePlayerFindsTheFaultOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"ads\": {\"enabled\": fals\n}}", "settings.json is not valid JSON (line 1) | /home/ash/settings.json"},
        {"{\n  \"ads\": {\n    \"enabled\": fals\n  }\n}",
         "settings.json is not valid JSON (line 3) | /home/ash/settings.json"},
        {"{\n,", "settings.json is not valid JSON (line 2) | /home/ash/settings.json"},
        {"{\"ads\": {\n\n", "settings.json is not valid JSON (line 1) | /home/ash/settings.json"},
        {"[1]", "settings.json must be an object | /home/ash/settings.json"},
        {"{\"ads\": 1}", "In settings.json, ads must be an object | /home/ash/settings.json"},
    };
    for (const auto& [text, words] : cases) {
        EXPECT_EQ(plainWordsOf([&] { JsonReader::parse(text, "/home/ash/settings.json")["ads"].keys(); }), words)
            << text;
    }
    EXPECT_EQ(plainWordsOf([] { resources::readFile("/nowhere/settings.json"); }),
              "Cannot read settings.json | /nowhere/settings.json");
}

TEST(Alert, SaysItOnShortLinesWithTheFilesPathApart) {
    const std::string path = "/home/someone/with/a/rather/long/way/to/their/settings/for/spellbough/settings.json";
    const std::string text = alertText(FileError("details",
                                                 "In settings.json, links.privacy must be an http or "
                                                 "https address, or empty",
                                                 path));
    // The first blank line parts the sentence from the path. The path has no spaces to break at,
    // yet its pieces must give it back unchanged when joined.
    const auto gap = text.find("\n\n");
    ASSERT_NE(gap, std::string::npos) << text;
    EXPECT_EQ(text.substr(0, gap), "In settings.json, links.privacy must be an http\nor https address, or empty.");
    std::string joined, line;
    for (std::istringstream lines(text.substr(gap + 2)); std::getline(lines, line); joined += line)
        EXPECT_LE(line.size(), 48U) << line;
    EXPECT_EQ(joined, path);
    EXPECT_EQ(alertText(std::runtime_error("the window cannot be made")), "The window cannot be made.");
}

TEST(Resources, AMissingAssetIsNamed) {
    EXPECT_THAT(errorOf([] { resources::read("art/nothing.svg"); }), HasSubstr("art/nothing.svg is missing"));
}

TEST(Folders, FollowTheXdgRules) {
    // This changes the environment, so it runs in the child process of EXPECT_EXIT and other tests
    // keep theirs. The relative config path must be ignored in favour of .config under HOME.
    const auto check = [] {
        setenv("HOME", "/home/ash", 1);
        setenv("XDG_DATA_HOME", "/data", 1);
        setenv("XDG_CONFIG_HOME", "relative", 1);
        _exit(folders::data() == "/data/spellbough" && folders::config() == "/home/ash/.config/spellbough" ? 0 : 1);
    };
    EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace spellbough
