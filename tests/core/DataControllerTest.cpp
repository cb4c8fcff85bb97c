/*
 * Checks how rows of JSON become level groups, and how a faulty row becomes an error that names
 * the file, the row and the key. One sample of two level rows serves both: it is read whole in the
 * first test and broken in one place at a time in the second.
 */
#include "core/DataController.h"

#include "engine/platform/Json.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

namespace spellbough {
namespace {

// Numbers come both as text and as numbers, and words in small letters with stray spaces. The
// second row has no usable `IDGroup` or `CountPage`, because the group's own fields are taken from
// the first row.
const Json levels = Json::parse(R"([
    {"IDGroup": "2", "CountPage": 3, "GroupName": "Grove", "IDLevel": "12", "Word": "cat", "Code": " cat\nc-- \n",
     "WordBonus": "act", "IDPage": 1},
    {"IDGroup": null, "GroupName": "x", "IDLevel": 13, "Word": "", "Code": " ", "WordBonus": "", "IDPage": 2}])");

TEST(DataController, LevelRowsBecomeALockedGroup) {
    const GroupData expected{2, "GROVE", {{12, "CAT", "CAT\nC--", "ACT", 1}, {13, "", "", "", 2}}, 3};
    EXPECT_EQ(DataController::ConverToGroupData(DataController::readLevels({levels, "2.json"})), expected);
}

TEST(DataController, AMalformedFileNamesItsRowAndKey) {
    const std::tuple<const char*, Json, const char*> cases[] = {
        {"/0/CountPage", nullptr, "2.json: [0].CountPage is missing"},
        {"/1/Word", nullptr, "2.json: [1].Word is missing"},
        {"/1/IDLevel", "13th", "2.json: [1].IDLevel must be a whole number"},
        {"/1/IDPage", 1.5, "2.json: [1].IDPage must be a whole number"},
        {"/1", 7, "2.json: [1] must be an object"},
        {"", Json::array(), "2.json: the file must hold at least one row"},
    };
    for (const auto& [where, value, message] : cases) {
        Json broken = levels;
        // A null stands for a missing key, and the empty pointer replaces the whole file.
        broken[Json::json_pointer(where)] = value;
        EXPECT_EQ(errorOf([&] { DataController::readLevels({broken, "2.json"}); }), message);
    }
    const char* quests = R"([{"ID": 1, "Title": "", "Description": "", "TagetQuest": 1, "TypeGift": 7}])";
    EXPECT_EQ(errorOf([&] { DataController::readQuests(JsonReader::parse(quests, "q.json")); }),
              "q.json: [0].TypeGift must be from 0 to 6");
}

TEST(DataController, OnlyOneCapitalIsALetter) {
    EXPECT_EQ(static_cast<int>(DataController::ConverFromCharToKeyWord("Q")), 16);
    EXPECT_EQ(DataController::ConverFromCharToKeyWord("Z"), KeyWord::Z);
    // "@" and "[" are the neighbours of A and Z in ASCII, so they catch a range that is one too
    // wide.
    for (const char* other : {"a", "", "AB", "@", "[", "É"})
        EXPECT_EQ(DataController::ConverFromCharToKeyWord(other), KeyWord::Null) << other;
}

} // namespace
} // namespace spellbough
