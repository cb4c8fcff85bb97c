/*
 * Checks that the player's records survive a restart, and that a lost, damaged or outdated one is
 * put right without harm to the rest. The usual path is to leave a mark in each record with
 * `playALittle`, tamper with the store or the clock, call `reloadRecords`, and ask
 * `recordsWithoutProgress` which marks are gone. Changes made in memory alone are lost at a
 * reload, so a test saves what it wants to find again.
 */
#include "core/Progress.h"
#include "core/Security.h"
#include "engine/platform/Json.h"
#include "support/CoreTest.h"
#include "support/ErrorOf.h"
#include "support/LogCapture.h"

namespace spellbough {
namespace {

using GM = GameManager;

class GameManagerTest : public CoreTest {
protected:
    /// Leaves every record different from a first run's.
    static void playALittle() {
        // These values are the marks that `recordsWithoutProgress` looks for, so the two functions
        // must change together.
        GM::currentData.Gold = 999;
        // Adds to the list instead of setting it. A second call would leave two words, and the
        // check for exactly one would report the level record as lost.
        GM::findLevel(1)->ListWordBonusActive.push_back({"act"});
        GM::currentDataQuest.ListQuestMain[0].CurrentQuest = 1;
        GM::currentDataDailyGift.CurrentDay = 2;
        GM::currrentTreeValue.ListDataTree[0].ListGift[0].isClaim = true;
        for (const auto save : {GM::SaveData, GM::SaveDataLevel, GM::SaveDataQuest, GM::SaveDailyGift, GM::saveTrees})
            save();
        // Saved on its own because it is passed in as an argument, unlike the records above.
        GM::saveCurrentLevel({1, {{0, 0}}, 3});
    }

    // Gives the keys of the records whose mark is gone; an empty set means that all six were kept.
    static std::set<std::string> recordsWithoutProgress() {
        const std::pair<const char*, bool> records[] = {
            {GM::autoSave, GM::currentData.Gold == 999},
            {GM::stDataLevel, GM::findLevel(1)->ListWordBonusActive.size() == 1},
            {GM::stDataQuest, GM::currentDataQuest.ListQuestMain[0].CurrentQuest == 1},
            {GM::stDataDailyGift, GM::currentDataDailyGift.CurrentDay == 2},
            {GM::NameDataRewardTree, GM::currrentTreeValue.ListDataTree[0].ListGift[0].isClaim},
            {GM::currentLevelSave, GM::loadCurrentLevel().Level == 1},
        };
        std::set<std::string> keys;
        for (const auto& [key, kept] : records)
            if (!kept) keys.insert(key);
        return keys;
    }
};

TEST_F(GameManagerTest, AFirstRunStoresEveryRecord) {
    EXPECT_EQ(GM::currentIDMap, 1);
    EXPECT_EQ(stored<UserData>("Autosave"), progress::newPlayer());
    EXPECT_EQ(stored<CurrentLevel>("currentLevelSave"), CurrentLevel{});
    const auto levels = stored<DataLevelGame>("stDataLevel");
    // Must stop the test if it fails, as the lines below index into the groups.
    ASSERT_EQ(levels.ListGroup.size(), 7U);
    EXPECT_EQ(levels.ListGroup[0].ListLevel[0].StatusLevel, StatusLevel::During);
    EXPECT_EQ(levels.ListGroup[0].ListLevel[1].StatusLevel, StatusLevel::Lock);
    EXPECT_EQ(stored<DataQuest>("stDataQuest").ListQuestDaily.size(), 3U);
    EXPECT_EQ(stored<DailyGiftGame>("sDataDailyLuckyCard").CurrentDay, 1);
    EXPECT_EQ(formatLocalTime(StStorageLocal::GetTimeDaily("TimeDailyGift")), "2026-02-05T10:00:00");

    const auto trees = stored<ListTree>("NameDataRewardTree").ListDataTree;
    EXPECT_EQ(std::ranges::count(trees, true, &DataTree::isActive), 1);
    ASSERT_EQ(trees[0].ListGift.size(), 8U);
    EXPECT_EQ(trees[0].ListGift[0], (GiftTree{0, TypeGift::Gold, 25, 0, 1.5f}));
}

TEST_F(GameManagerTest, ALaterRunKeepsProgressAndTakesTextsFromTheResources) {
    // `playALittle` stores the false word with the level record, so the right one can only come
    // back from the resources.
    const std::string letters = std::exchange(GM::findLevel(1)->Word, "STALE");
    playALittle();
    GM::_TurnNotification(false);
    ASSERT_TRUE(GM::moveCursorTo(500));
    // Groups count from 0 here: level 500 is the last one, in the seventh group.
    EXPECT_EQ(GM::currentIDGroup, 6);
    EXPECT_FALSE(GM::moveCursorTo(501));
    // Not saved, so the reload has to bring back the stored 999.
    GM::currentData.Gold = 1;

    reloadRecords();
    EXPECT_TRUE(recordsWithoutProgress().empty());
    EXPECT_EQ(GM::findLevel(1)->Word, letters);
    // The cursor isn't kept. It reads 0 after a later start, whereas a first run sets the map to
    // 1.
    EXPECT_EQ(std::tuple(GM::currentIDMap, GM::currentIDGroup, GM::currentIDPage), std::tuple(0, 0, 0));
    EXPECT_FALSE(GM::_isNotifi);
    // The stored flag is the reverse of `_isNotifi`: 1 means off.
    EXPECT_EQ(world.store().getInt("isNotifi6"), 1);
}

TEST_F(GameManagerTest, GiftsAreRolledAgainOnceOnANewDay) {
    playALittle();
    // Shows that a new roll replaces the gifts but leaves the opened trees open.
    GM::currrentTreeValue.ListDataTree[1].isActive = true;
    GM::saveTrees();
    platform.clock.set(addMonths(world.clock().now(), 1));
    reloadRecords();
    const auto rolled = stored<ListTree>(GM::NameDataRewardTree);
    EXPECT_EQ(rolled.ListDataTree[0].ListGift.size(), 7U);
    EXPECT_FALSE(rolled.ListDataTree[0].ListGift[0].isClaim);
    EXPECT_TRUE(rolled.ListDataTree[1].isActive);
    // A second start on the same day must change nothing.
    reloadRecords();
    EXPECT_EQ(GM::currrentTreeValue, rolled);
}

TEST_F(GameManagerTest, AClockPutBackRollsNoGiftsUntilADateAfterTheLastRoll) {
    playALittle();
    const LocalTime rolled = world.clock().now();
    // The order matters, because a roll wipes the claimed mark for good. The day before and the
    // same day must leave it alone, and only the day after may clear it.
    for (const int days : {-1, 0, 1}) {
        SCOPED_TRACE(days);
        platform.clock.set(rolled + std::chrono::days{days});
        reloadRecords();
        EXPECT_EQ(stored<ListTree>(GM::NameDataRewardTree).ListDataTree[0].ListGift[0].isClaim, days < 1);
    }
}

TEST_F(GameManagerTest, ASaveFromBeforeTheTreesHadRoomToBePrunedStartsItsTreesOnANewPlayersBudget) {
    // What a save held before: the first tree's budget just over the mass a cut tree needs, the next ones even less.
    const float oldStarts[] = {0.06f, 0.01f, 0.05f, 0};
    for (int id = 0; id < ListTree::treeCount; ++id) GM::currrentTreeValue.ListDataTree[id].StartMAss = oldStarts[id];
    GM::currentData.CurrentMass = 0.06f;
    GM::saveTrees();
    GM::SaveData();

    reloadRecords();
    // Rolled anew, so its gifts may differ from the stored ones; only the starting budgets are
    // compared.
    const ListTree fresh = progress::newTrees(world.random());
    const auto trees = stored<ListTree>(GM::NameDataRewardTree).ListDataTree;
    for (int id = 0; id < ListTree::treeCount; ++id)
        EXPECT_EQ(trees[id].StartMAss, fresh.ListDataTree[id].StartMAss) << "tree " << id;
    EXPECT_EQ(stored<UserData>(GM::autoSave).CurrentMass, progress::newPlayer().CurrentMass);

    // A budget that has grown past a new player's stays as it is.
    GM::currentData.CurrentMass = 0.2f;
    GM::SaveData();
    reloadRecords();
    EXPECT_EQ(stored<UserData>(GM::autoSave).CurrentMass, 0.2f);
}

TEST_F(GameManagerTest, ADamagedRecordIsKeptAsideAndCostsNoOtherRecord) {
    const auto enciphered = [](std::string_view text) { return *Security::Encrypt(text); };
    // Takes the record as stored by the first run, changes the one value at the JSON pointer and
    // enciphers it again, so that value is the only fault.
    const auto withField = [&](const char* key, const char* field, Json value) {
        Json record = Json::parse(*StStorageLocal::GetString(key));
        record[Json::json_pointer(field)] = std::move(value);
        return std::pair{key, enciphered(record.dump())};
    };
    // Covers text that can't be deciphered, JSON that is cut short or of the wrong shape, values
    // of the wrong type or out of range, and empty lists. The hundred thousand nested brackets
    // must end as a damaged record too, not exhaust the stack.
    const std::pair<const char*, std::string> cases[] = {
        {GM::autoSave, "not Base64!"},
        {GM::autoSave, ""},
        withField(GM::autoSave, "/IDTreeee", 9),
        withField(GM::autoSave, "/CurrentLevelHienTai", 0),
        withField(GM::autoSave, "/Gold", "lots"),
        {GM::currentLevelSave, enciphered("[]")},
        {GM::stDataLevel, enciphered(R"({"ListGroup":[{"ListLev)")},
        {GM::stDataLevel, enciphered(R"({"ListGroup":[]})")},
        withField(GM::stDataLevel, "/ListGroup/0/ListLevel", Json::array()),
        {GM::stDataLevel,
         enciphered(R"({"ListGroup":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"a":1,"b":2})")},
        withField(GM::stDataQuest, "/ListQuestDaily/0/typeGift", 7),
        withField(GM::stDataDailyGift, "/ListDailyGift", Json::array()),
        withField(GM::NameDataRewardTree, "/IDCurrentTree", -1),
        withField(GM::NameDataRewardTree, "/ListDataTree/2/IDTree", 9),
        withField(GM::NameDataRewardTree, "/ListDataTree/1/ListGift/0/ID", 40),
    };
    std::map<std::string, int> backups;
    for (const auto& [key, text] : cases) {
        // Numbered per key from 1, so the third damaged text under one key is kept as "damaged-3"
        // and the earlier copies stay.
        const std::string backup = fmt::format("{}.damaged-{}", key, ++backups[key]);
        SCOPED_TRACE(backup);
        const LogCapture log;
        // Takes away the bonus word of the round before, so that `playALittle` leaves exactly one
        // again.
        GM::findLevel(1)->ListWordBonusActive.clear();
        playALittle();
        world.store().setString(key, text);
        reloadRecords();
        EXPECT_EQ(recordsWithoutProgress(), std::set<std::string>{key});
        // The fallback tells an absent copy from an empty one, which matters for the case that
        // stores "". Comparing inside EXPECT_TRUE keeps a failure from printing the very long
        // text.
        EXPECT_TRUE(world.store().getString(backup, "missing") == text);
        EXPECT_TRUE(world.store().getString(key) != text);
        EXPECT_TRUE(log.contains(backup));
        // With 0 and not 1, the start counted as a later run although a record had to be made
        // anew.
        EXPECT_EQ(GM::currentIDMap, 0);
    }
}

// No play stores less than no knowledge, which would take knowledge away at the win.
TEST_F(GameManagerTest, ALevelInProgressWithNegativeKnowledgeReadsAsNone) {
    const std::string below = R"({"Level":3,"ListIndexWord":[],"CountKnowledge":-7})";
    world.store().setString(GM::currentLevelSave, *Security::Encrypt(below));
    // The replay record is a list of such levels, hence the brackets.
    world.store().setString(GM::replayLevelSave, *Security::Encrypt("[" + below + "]"));
    EXPECT_EQ(GM::loadCurrentLevel(), (CurrentLevel{3, {}, 0}));
    EXPECT_EQ(GM::loadReplayLevels().at(0).CountKnowledge, 0);
}

TEST_F(GameManagerTest, AMissingLevelInProgressIsMadeAgain) {
    const LogCapture log;
    playALittle();
    world.store().remove(GM::currentLevelSave);
    reloadRecords();
    EXPECT_EQ(stored<CurrentLevel>(GM::currentLevelSave), CurrentLevel{});
    EXPECT_EQ(recordsWithoutProgress(), std::set<std::string>{GM::currentLevelSave});
    EXPECT_TRUE(log.contains("currentLevelSave is missing"));
}

TEST_F(GameManagerTest, AMissingResourceStopsTheStartBeforeAnythingIsStored) {
    // The fixture's own manager has to be gone first, since a second copy would only remove
    // itself. The step carries out the destruction.
    GM::instance->node().destroy();
    step();
    world.store().remove(GM::autoSave);
    // One group more than the seven that exist, so the start fails on the eighth file.
    const auto start = [&] { world.wire([&] { root.addChild("GameManager").add<GM>().CountGroup = 8; }); };
    EXPECT_NE(errorOf(start).find("Group/8.json"), std::string::npos);
    EXPECT_FALSE(world.store().has(GM::autoSave));
}

TEST_F(GameManagerTest, ARewardAndItsMarkAreStoredTogetherOrNotAtAll) {
    // `errorOf` catches the exception. The mark was already set when it was thrown, so its absence
    // afterwards shows that it was taken back.
    errorOf([] {
        GM::payReward(TypeGift::Gold, 50, [] {
            StStorageLocal::SetInt("taken", 1);
            throw std::runtime_error("interrupted");
        });
    });
    EXPECT_FALSE(StStorageLocal::HasKey("taken"));

    GM::payReward(TypeGift::HintPick, 2, [] { StStorageLocal::SetInt("taken", 1); });
    GM::BuyGold(25);
    EXPECT_TRUE(StStorageLocal::HasKey("taken"));
    EXPECT_EQ(stored<UserData>(GM::autoSave).CountHintPick, 2);
    // The interrupted 50 is not in here: only the 25 was added to the starting 200.
    EXPECT_EQ(stored<UserData>(GM::autoSave).Gold, 225);
    EXPECT_EQ(platform.audio.takeStarted(), std::vector<std::string>{"BuyCoin"});
}

TEST_F(GameManagerTest, SecondCopiesOfTheLongLivedObjectsRemoveThemselves) {
    const Handle first = GM::instance;
    const int lasting = world.persistentRoot().childCount(), inScene = root.childCount();
    // A value that a second start would overwrite.
    GM::currentIDMap = 17;
    addLongLivedObjects(root, standIns.services());
    // Gives the copies time to remove themselves before the children are counted again.
    step(2);
    EXPECT_EQ(GM::instance, first);
    EXPECT_EQ(GM::currentIDMap, 17);
    EXPECT_EQ(world.persistentRoot().childCount(), lasting);
    EXPECT_EQ(root.childCount(), inScene);
}

} // namespace
} // namespace spellbough
