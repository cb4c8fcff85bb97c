/*
 * Fixes the forms in which the game keeps its data: encoded flags, times as tick counts, records
 * as JSON, and the date rule for daily things. The expected texts are written out in full, since
 * data already stored on a device has to stay readable. Storage tests write through StStorageLocal
 * and look at world.store() for the raw value, or write there directly to imitate damage.
 */
#include "core/BuildSettings.h"
#include "core/DayTime.h"
#include "core/Progress.h"
#include "core/RecordJson.h"
#include "core/StStorageLocal.h"
#include "engine/platform/Random.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace spellbough {
namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, FlagsStartTrueAndAreFalseWhenUnreadable) {
    // Nothing is stored yet, and a missing flag reads as true. Flags are kept inverted, true as
    // "0" and false as "1".
    EXPECT_TRUE(StStorageLocal::GetBool("flag"));
    for (const bool value : {false, true}) {
        StStorageLocal::SetBool("flag", value);
        EXPECT_EQ(StStorageLocal::GetBool("flag"), value);
        EXPECT_EQ(StStorageLocal::GetString("flag"), value ? "0" : "1");
    }
    const LogCapture log;
    // Bypasses the encoding to plant text that cannot be decoded. That gives nullopt, while a
    // missing key gives an empty string, so a caller can tell them apart.
    world.store().setString("flag", "not Base64!");
    EXPECT_FALSE(StStorageLocal::GetBool("flag"));
    EXPECT_EQ(StStorageLocal::GetString("flag"), std::nullopt);
    EXPECT_TRUE(log.contains("not Base64"));
    EXPECT_EQ(StStorageLocal::GetString("missing"), "");
}

TEST_F(StorageTest, StoredTextAgreesWithTheOpensslCommand) {
    // The encoded text depends on the key, so the comparison only makes sense for the one it was
    // made with.
    if (!std::string_view(buildSettings::cipherKey).starts_with("Sp3llb0ugh")) GTEST_SKIP() << "built with another key";
    StStorageLocal::SetBool("flag", true);
    EXPECT_EQ(world.store().getString("flag"), "aP5fyp9vlpqnEWRWkWr55Q==");
}

TEST_F(StorageTest, TimesAreTicksSinceYearOneAndAMissingOneIsNow) {
    const LocalTime millennium = *parseLocalTime("2000-01-01T00:00:00");
    StStorageLocal::SetTimeDaily(millennium, "time");
    // A tick is 100 nanoseconds: 730119 days since the first of January of year 1, times
    // 864000000000 ticks a day.
    EXPECT_EQ(world.store().getString("time"), "630822816000000000");
    EXPECT_EQ(StStorageLocal::GetTimeDaily("time"), millennium);

    EXPECT_EQ(StStorageLocal::GetTimeDaily("missing"), world.clock().now());
    EXPECT_EQ(StStorageLocal::findTime("missing"), world.clock().now());
}

// Whatever waits on a stamp that cannot be read is due, and stamps it afresh once it is dealt.
TEST_F(StorageTest, ADamagedTimeIsLongAgoAndStaysAsItIs) {
    const LocalTime yearOne = std::chrono::local_days{std::chrono::year{1} / 1 / 1};
    // Covers empty text, trailing letters, a sign, an exponent, the first tick after year 9999,
    // the largest 64-bit value and a number beyond it.
    for (const char* damaged :
         {"", "soon", "12x", "-5", "6.39e17", "3155378976000000000", "9223372036854775807", "99999999999999999999"}) {
        SCOPED_TRACE(damaged);
        world.store().setString("time", damaged);
        EXPECT_EQ(StStorageLocal::findTime("time"), std::nullopt);
        EXPECT_EQ(StStorageLocal::GetTimeDaily("time"), yearOne);
        // Reading must not repair the entry.
        EXPECT_EQ(world.store().getString("time"), damaged);
    }
    // A value stored as an integer counts as damaged too, although its digits would make a valid
    // tick count.
    world.store().setInt("time", 12345);
    EXPECT_EQ(StStorageLocal::GetTimeDaily("time"), yearOne);
    EXPECT_EQ(world.store().getInt("time"), 12345);
}

TEST(RecordJson, KeysAreTheFieldNamesInOrder) {
    // Enums are written as numbers and floats in short form, such as 0.12. Renaming or moving a
    // field changes this text.
    EXPECT_EQ(recordToJson(progress::newPlayer()),
              R"({"Gold":200,"KnowLedge":0,"CountBonus":0,"CountHintRandom":0,"CountHintPick":0,"CountHintGreat":0,)"
              R"("TimeSaleHintRandom":0,"TimeSaleHintPick":0,"TimeSaleHintGreat":0,"IDTreeee":0,"LevelTreee":1,)"
              R"("CurrentMass":0.12,"CurrentStart":0,"CurrentLevelHienTai":20})");
    EXPECT_EQ(recordToJson(CurrentLevel{3, {{0, 1}, {2, 3}}, 9}),
              R"({"Level":3,"ListIndexWord":[{"i":0,"j":1},{"i":2,"j":3}],"CountKnowledge":9})");
    // Filled by position, so a field inserted in the middle of a record would shift the values
    // after it. Fields left out, such as isAnser, are still written with their defaults.
    const LevelDataWord level{1, "CAT", "C\nA", "ACT", 2, {{"act"}}, StatusLevel::Complete};
    EXPECT_EQ(recordToJson(DataLevelGame{{{1, "FIELD", {level}, 4}}}),
              R"({"ListGroup":[{"IDGroup":1,"GroupName":"FIELD","ListLevel":[{"IDLevel":1,"Word":"CAT","Code":"C\nA",)"
              R"("AllWord":"ACT","IDPage":2,"ListWordBonusActive":[{"word":"act","isAnser":false,"ListKey":[]}],)"
              R"("StatusLevel":2}],"CountPage":4}]})");
    EXPECT_EQ(recordToJson(DataQuest{{{7, "T", "", 5, 1, TypeGift::HintGreat, 2, true, TypeQuest::FindBonusWord}}, {}}),
              R"({"ListQuestMain":[{"ID":7,"Title":"T","Description":"","TagetQuest":5,"CurrentQuest":1,"typeGift":5,)"
              R"("CountGift":2,"isCollect":true,"typeQuest":4}],"ListQuestDaily":[]})");
    EXPECT_EQ(recordToJson(DailyGiftGame{2, {{1, true, "Dew", "Wet"}}}),
              R"({"CurrentDay":2,"ListDailyGift":[{"DayGift":1,"isCollect":true,"Word":"Dew","Description":"Wet"}]})");
    EXPECT_EQ(recordToJson(ListTree{0, {{0, 1, 2, {{0, TypeGift::Gold, 25, -1, 1.5f}}, true, 0.5f, 20, 0.25f}}}),
              R"({"IDCurrentTree":0,"ListDataTree":[{"IDTree":0,"StartValue":1,"EndValue":2,"ListGift":[{"ID":0,)"
              R"("typeGift":0,"Value":25,"PotisionX":-1,"PotisionY":1.5,"isClaim":false}],"isActive":true,)"
              R"("WaveLengthMass":0.5,"WaveLengthKnowledge":20,"StartMAss":0.25}]})");
}

TEST(RecordJson, AwkwardValuesSurviveAndUnknownKeysAreIgnored) {
    // The word holds a quote, a backslash followed by a plain t, and a control character; the
    // description goes beyond ASCII.
    const DailyGiftGame gift{1, {{1, false, "\"\\t\x01", "Cây 🌳"}}};
    EXPECT_EQ(recordFromJson<DailyGiftGame>(recordToJson(gift)), gift);
    Random random(1);
    const ListTree trees = progress::newTrees(random);
    EXPECT_EQ(recordFromJson<ListTree>(recordToJson(trees)), trees);

    // JSON has no form for NaN, and NaN never equals itself, so only Gold is compared instead of
    // the whole record.
    const UserData player{.Gold = 5, .CurrentMass = std::nanf(""), .CurrentLevelHienTai = 1};
    EXPECT_EQ(recordFromJson<UserData>(recordToJson(player)).Gold, 5);
    // Keys that are absent keep their defaults, and the unknown one is skipped even though its
    // value is an array.
    EXPECT_EQ(recordFromJson<CurrentLevel>(R"({"Level":4,"New":[1]})"), CurrentLevel{4});
}

// The tree level's challenges turn over by the rule of every daily thing: a later date, or a stamp that only a wrong
// clock can have written.
TEST(DayTime, ComparesWholeDatesAndLetsAStampFarAheadGo) {
    // All stamps are at noon, so the cases differ by date alone.
    const auto stamp = [](std::string date) { return DayTime(*parseLocalTime(date + "T12:00:00")); };
    const DayTime today = stamp("2026-01-31");
    EXPECT_EQ(today.todayDate, "31/01/2026");
    EXPECT_EQ(today.todayTicks, 31);
    // Seen from 31 January, an earlier date is due. A stamp one or two days ahead is tolerated,
    // and from three days ahead it is due. Comparing day numbers alone would fail for 31 December,
    // which shares the 31, and for 1 February, whose number is smaller.
    const struct {
        const char* stamped;
        bool due;
    } cases[] = {{"2025-12-31", true},  {"2026-01-30", true}, {"2026-01-31", false}, {"2026-02-01", false},
                 {"2026-02-02", false}, {"2026-02-03", true}, {"2026-03-01", true},  {"2099-01-31", true}};
    for (const auto& [stamped, due] : cases) EXPECT_EQ(today.isLastDay(stamp(stamped)), due) << stamped;
    DayTime garbled = today;
    // Only the text is spoiled while the day number still matches today, so an unreadable date
    // alone makes the stamp due.
    garbled.todayDate = "garbled";
    EXPECT_TRUE(today.isLastDay(garbled));
}

} // namespace
} // namespace spellbough
