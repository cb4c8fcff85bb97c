/*
 * Tests the daily card first as rules on plain records, then as a panel driven by simulated
 * clicks, pointer moves and time. The rules turn a roll into a prize, draw unused words and
 * restart the cycle. In the panel, a card is picked, its foil is scratched until the prize
 * unlocks, and collecting stores the prize and the time, which decides whether the next opening is
 * a new day.
 */
#include "menus/DailyCard.h"

#include "core/EventDispatcher.h"
#include "core/ObjectTag.h"
#include "core/StoredKeys.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "menus/DailyGiftController.h"
#include "menus/ScratchEfController.h"
#include "scenes/panels/Panels.h"
#include "scenes/widgets/Popup.h"
#include "support/CoreTest.h"

#include <set>

namespace spellbough {
namespace {

// Words are numbered from 1, and the first `collected` of them are marked as used.
DailyGiftGame recordOf(int day, int words, int collected) {
    DailyGiftGame record{.CurrentDay = day, .ListDailyGift = {}};
    for (int i = 0; i < words; ++i) record.ListDailyGift.push_back({i + 1, i < collected, "WORD", ""});
    return record;
}

auto collectedIn(const DailyGiftGame& record) {
    return std::ranges::count_if(record.ListDailyGift, &GiftInDay::isCollect);
}

TEST(DailyCardRules, EachPrizeHasItsShareOfTheRolls) {
    using enum TypeGift;
    std::map<std::pair<TypeGift, int>, int> shares;
    // Each roll from 1 to 100 is tried once, so the counts are percentages. They add up to 100,
    // and an unexpected prize would add a key and fail the comparison.
    for (int roll = 1; roll <= 100; ++roll) {
        const DailyGiftOneDay prize = dailyCard::rewardFor(roll);
        ++shares[{prize.typeGift, prize.Count}];
    }
    const decltype(shares) expected{{{HintPick, 1}, 5}, {{HintRandom, 1}, 10}, {{Gold, 75}, 10}, {{Gold, 50}, 20},
                                    {{Gold, 45}, 20},   {{Gold, 35}, 20},      {{Gold, 25}, 15}};
    EXPECT_EQ(shares, expected);
}

TEST(DailyCardRules, NoWordComesTwiceInACycle) {
    Random random(1);
    DailyGiftGame record = recordOf(1, 8, 0);
    std::set<int> seen;
    // Eight picks from eight words fill the set to 8 only if no number repeats.
    for (int pick = 0; pick < 8; ++pick) seen.insert(dailyCard::drawWord(record, random).DayGift);
    EXPECT_EQ(seen.size(), 8U);
    EXPECT_EQ(record.CurrentDay, 9);
}

TEST(DailyCardRules, TheCycleStartsOverWhenItsDaysOrItsWordsRunOut) {
    // A new day at 30 restarts the cycle, and the draw then leaves day 2 with one word used. The
    // same day 30 without a new day goes on to 31, where the next draw restarts by itself. Day 6
    // with its five words used up restarts too, and an empty list is left as it was.
    const struct {
        int day, words, collected;
        bool newDay;
        int dayAfter, collectedAfter;
    } cases[] = {
        {29, 36, 28, true, 30, 29}, {30, 36, 29, true, 2, 1}, {30, 36, 29, false, 31, 30},
        {31, 36, 30, false, 2, 1},  {6, 5, 5, false, 2, 1},   {3, 0, 0, true, 3, 0},
    };
    Random random(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << ", new " << c.newDay);
        DailyGiftGame record = recordOf(c.day, c.words, c.collected);
        if (c.newDay) dailyCard::beginDay(record);
        dailyCard::drawWord(record, random);
        EXPECT_EQ(record.CurrentDay, c.dayAfter);
        EXPECT_EQ(collectedIn(record), c.collectedAfter);
    }
}

class DailyCardPanel : public CoreTest {
protected:
    void pickACard() {
        panel.Initialize();
        // Long enough for the cards to be dealt; the longer wait after the click lets the chosen
        // card turn and bring up the foil.
        run(1);
        click(*panel.ListGoButtonChoose[1]);
        run(3);
    }
    /// In pixels, the foil's middle moved by so many canvas units.
    Vec2 onFoil(float x, float y = 0) const { return Camera::main()->worldToScreen(foil.node().toWorld({x, y})); }

    DailyGiftController& panel = buildDailyCard(canvas);
    // Read from the panel, so it must be declared after it.
    ScratchEfController& foil = *panel.scratchGO->get<ScratchEfController>();
};

// A first run's stamp is exactly a month old: the same day of the month.
TEST_F(DailyCardPanel, AMonthAwayIsANewDayButTodayIsNot) {
    GameManager::currentDataDailyGift.CurrentDay = 30;
    panel.Initialize();
    EXPECT_EQ(stored<DailyGiftGame>(GameManager::stDataDailyGift).CurrentDay, 1);

    GameManager::currentDataDailyGift.CurrentDay = 30;
    // With the stamp set to now, the same day 30 outlives Initialize.
    StStorageLocal::SetTimeDaily(world.clock().now(), ObjectTag::TimeDailyGift);
    panel.Initialize();
    EXPECT_EQ(GameManager::currentDataDailyGift.CurrentDay, 30);
}

TEST_F(DailyCardPanel, ACardPickedWhileTheyAreStillBeingDealtTurnsOver) {
    panel.Initialize();
    run(0.55f);
    click(*panel.ListGoButtonChoose[2]);
    run(3);
    EXPECT_TRUE(panel.scratchGO->active());
}

TEST_F(DailyCardPanel, OnlyAHeldPointerMovingOverTheFoilScratches) {
    pickACard();
    // No button is held yet, and the press that follows lands above the foil, so neither this nor
    // the move to 200 counts.
    move(onFoil(0));
    down(onFoil(0, 300));
    move(onFoil(10, 200));
    EXPECT_EQ(foil.count, 0);

    move(onFoil(0));
    step(30);
    EXPECT_EQ(foil.count, 1) << "resting on one spot";

    // The pointer is still held, but the new layer lies between it and the foil.
    Node& cover = widgets::dimLayer(canvas);
    move(onFoil(-50));
    EXPECT_EQ(foil.count, 1) << "through a panel that covers the card";
    cover.setActive(false);

    // One scratch is already counted, so the nineteenth move here is the twentieth scratch. The
    // check before each move shows that the card does not unlock any sooner.
    for (int i = 1; i <= 19; ++i) {
        EXPECT_FALSE(panel.ContentUnLockCard->active());
        move(onFoil(static_cast<float>(10 * i)));
    }
    EXPECT_TRUE(panel.ContentUnLockCard->active());
}

TEST_F(DailyCardPanel, TheHandHelpsAHesitantPlayerOnceEver) {
    pickACard();
    run(4);
    EXPECT_FALSE(foil.hint->active());
    run(1);
    EXPECT_TRUE(foil.hint->active());
    drag(onFoil(0), onFoil(100), 4);
    EXPECT_FALSE(foil.hint->active());

    // The hand has been shown once, so a longer wait on a second card must not bring it back.
    pickACard();
    run(6);
    EXPECT_FALSE(foil.hint->active());
}

TEST_F(DailyCardPanel, CollectPaysTheCardsPrizeOnce) {
    pickACard();
    // Copied after the pick, so the comparison covers just what collecting changes.
    UserData expected = GameManager::currentData;
    // Replaces the drawn prize with a known one.
    panel.currentGiftValue = {.typeGift = TypeGift::HintPick, .Count = 1};
    panel.CollectGift();
    panel.CollectGift();
    ++expected.CountHintPick;
    EXPECT_EQ(stored<UserData>(GameManager::autoSave), expected);
    EXPECT_EQ(StStorageLocal::findTime(ObjectTag::TimeDailyGift), world.clock().now());
}

TEST_F(DailyCardPanel, OpeningWhileItClosesKeepsItOpen) {
    pickACard();
    panel.Close();
    // Stops partway through the closing, whose remaining steps must neither hide nor shrink the
    // panel once it is open again.
    run(0.3f);
    pickACard();
    EXPECT_TRUE(panel.scratchGO->activeInHierarchy());
    EXPECT_EQ(panel.node().child(1).scale(), Vec2(1));
}

TEST_F(DailyCardPanel, OnlyTheSecondLikeEverIsThanked) {
    int closings = 0;
    EventDispatcherExtension::RegisterListener(panel, EventID::ClosePanelDailyGift, [&] { ++closings; });
    // The three likes leave the stored count at 1, 3 and 4: the thanked one adds two. It also
    // keeps the panel open and posts no closing, while the others post exactly one.
    for (const auto& [thanked, likesAfter] : {std::pair{false, 1}, {true, 3}, {false, 4}}) {
        closings = 0;
        panel.Initialize();
        panel._btnLike();
        run(1);
        EXPECT_EQ(panel.ContentLike->active(), thanked);
        EXPECT_EQ(closings, thanked ? 0 : 1);
        EXPECT_EQ(StStorageLocal::GetInt(storedKeys::dailyCardLikes), likesAfter);
    }
}

} // namespace
} // namespace spellbough
