/*
 * Checks that the daily challenges and the item counts survive storing and loading, and that bad
 * stored data does no lasting harm. The challenge tests store a started set, move the clock or
 * edit the stored record, and then load it with a new controller. Progress in the first challenge
 * tells a kept set from a renewed one.
 */
#include "engine/platform/Store.h"
#include "support/EngineTest.h"
#include "treegame/LevelPlayingProperties.h"
#include "treegame/daily/ChallengeController.h"
#include "treegame/daily/ItemsData.h"

namespace spellbough {

namespace {

constexpr double oneDay = 24 * 60 * 60;

class DailyChallenges : public EngineTest {
protected:
    /// Stores a set that has been seen and in which three levels are passed.
    void storeStartedSet() {
        // This controller is local, so a test that makes another one gets its state from the store
        // and shares no challenge objects with it.
        ChallengeController store;
        store.newChallenge();
        const LevelPlayingProperties play(std::make_shared<LevelInitializeProperty>(0));
        for (int i = 0; i < 3; ++i) store.challenges.at(0)->newLevelPass(play);
        store.setTodayViewed();
    }
    void editStored(const char* pointer, const Json& value) {
        // An empty pointer names the whole record, so the first damage replaces all of it with the
        // number 7.
        Json record = Json::parse(world.store().getString("chall"));
        record[Json::json_pointer(pointer)] = value;
        world.store().setString("chall", record.dump());
    }
    static bool isFresh(const ChallengeController& store) {
        return !store.todayViewed && store.challenges.size() == 3 && store.challenges[0]->donePercentage() == 0;
    }
};

TEST_F(DailyChallenges, ASetIsKeptThroughItsDayAndRenewedOnAnyLaterOne) {
    EXPECT_TRUE(isFresh(ChallengeController::instance()));
    EXPECT_EQ(ChallengeController::instance().challenges[2]->description(), "Grow 10 tree to reach the Sunlight");
    EXPECT_EQ(Json::parse(world.store().getString("chall"))["challengesType"][0], "Challenge_GrowNumberTree");

    // From the 5th: a clock set back, the next day, and the 3rd of the next month.
    for (const auto& [days, renewed] : {std::pair{0, false}, {-1, false}, {1, true}, {29, true}}) {
        storeStartedSet();
        // 29 days after the 5th comes the 3rd, so comparing only the day of the month would take
        // the later date for an earlier one.
        platform.clock.advance(days * oneDay);
        const ChallengeController loaded;
        EXPECT_EQ(isFresh(loaded), renewed) << days;
        EXPECT_FLOAT_EQ(loaded.challenges[0]->donePercentage(), renewed ? 0 : 0.3f) << days;
        EXPECT_EQ(loaded.challenges[1]->donePercentage(), 0);
        // Sets the clock back so that the next case starts from the 5th again.
        platform.clock.advance(-days * oneDay);
    }
}

TEST_F(DailyChallenges, ADamagedSetIsReplacedAndAClassThatIsNoChallengeLeavesAGap) {
    const std::pair<const char*, Json> damages[] = {{"", 7},
                                                    {"/challengesType/1", "Tree"},
                                                    {"/challengesType", Json::array()},
                                                    {"/challengesJson/1", "{"},
                                                    {"/challengesJson/1", R"({"numberOfTree":0})"}};
    // One bad entry costs the whole set, even if the rest can be read. A number of 0 trees is
    // refused too, although its JSON is well formed.
    for (const auto& [pointer, value] : damages) {
        storeStartedSet();
        editStored(pointer, value);
        EXPECT_TRUE(isFresh(ChallengeController())) << pointer << " = " << value;
    }

    storeStartedSet();
    editStored("/challengesType/1", "Item_Indomitable");
    const ChallengeController loaded;
    // A class that exists but is no challenge leaves null in its place, and its neighbours keep
    // their progress. Code that walks the list has to expect that null.
    EXPECT_EQ(loaded.challenges.at(1), nullptr);
    EXPECT_FLOAT_EQ(loaded.challenges[0]->donePercentage(), 0.3f);
}

using Items = EngineTest;

TEST_F(Items, ACountStaysInRangeAndOnlyAnItemClassMakesAnItem) {
    auto& package = ItemsData::instance().packages.at(0);
    constexpr int most = std::numeric_limits<int>::max();
    // Each case goes on from the last: 3, then 3 - 5 stops at 0, then 2, and 2 plus the largest
    // int stays at the largest int instead of overflowing.
    for (const auto& [add, count] : {std::pair{3, 3}, {-5, 0}, {2, 2}, {most, most}}) {
        package.addNumber(add);
        EXPECT_EQ(world.store().getInt("ItemItem_Indomitable", -1), count);
    }
    ASSERT_NE(package.function(), nullptr);
    package.function()->cost = 4;
    // function() has to hand back the same object each time, or the cost set above would be lost.
    EXPECT_EQ(package.function()->cost, 4);
    EXPECT_EQ(ItemsData::ItemPackage("Challenge_GrowNumberTree").function(), nullptr);
}

} // namespace

} // namespace spellbough
