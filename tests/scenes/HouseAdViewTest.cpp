#include "scenes/ads/HouseAdView.h"

#include "core/GlobalVariable.h"
#include "support/CoreTest.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {
namespace {

class HouseAdViewTest : public CoreTest {
protected:
    HouseAdViewTest() {
        HouseAdView::addTo(world.persistentRoot(), standIns.ads);
        step();
    }

    Node* find(std::string_view name) { return world.persistentRoot().findDescendant(name); }

    void press(std::string_view name) {
        ASSERT_TRUE(find(name)) << name;
        click(*find(name));
        step(3);
    }
};

TEST_F(HouseAdViewTest, AVideoPausesTheGameAndPaysOnlyWhenWatchedToItsEnd) {
    int paid = 0;
    run(31);
    world.time.scale = 0.5f;
    Bridge::instance->ShowReward([&] { ++paid; });
    run(4.8f);
    EXPECT_EQ(world.time.scale, 0);
    press("finishAd");
    EXPECT_TRUE(standIns.ads.card());
    press("closeAd");
    run(6);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(standIns.ads.card()) << "no interstitial follows";
    EXPECT_EQ(world.time.scale, 0.5f);

    Bridge::instance->ShowReward([&] { ++paid; });
    run(12);
    press("finishAd");
    EXPECT_EQ(paid, 1);
    run(0.25f);
    EXPECT_FALSE(find("closeAd"));
}

// The game goes on at once when the card is closed, but the card keeps the presses until it has faded away, so that a
// quick second click on its button presses nothing under it.
TEST_F(HouseAdViewTest, AnInterstitialCoversTheGameUntilItsCardHasGone) {
    int presses = 0;
    Node& underneath = canvas.addChild("button", {0, 800}, {200, 200});
    underneath.add<Button>().onClick(underneath, [&] { ++presses; });
    GlobalVariable::timerad = 0;
    Bridge::instance->ShowInterstitial();
    step(2);
    click(underneath);
    run(0.25f);
    press("closeAd");
    EXPECT_FALSE(world.input.interfaceOnly);
    click(underneath);
    EXPECT_EQ(presses, 0);
    run(0.25f);
    click(underneath);
    EXPECT_EQ(presses, 0);
    run(doubleClickSeconds);
    click(underneath);
    EXPECT_EQ(presses, 1);
}

TEST_F(HouseAdViewTest, ClosingACardDoesNotBringBackAPauseThatEndedBehindIt) {
    GlobalVariable::timerad = 0;
    world.time.scale = 0;
    Bridge::instance->ShowInterstitial();
    run(0.25f);
    world.time.scale = 1;
    press("closeAd");
    EXPECT_FALSE(standIns.ads.card());
    EXPECT_EQ(world.time.scale, 1);
}

// A tree level's pause holds the game's time still, and the card must still go.
TEST_F(HouseAdViewTest, ACardFadesAwayUnderAGameThatStaysPaused) {
    GlobalVariable::timerad = 0;
    world.time.scale = 0;
    Bridge::instance->ShowInterstitial();
    run(0.25f);
    press("closeAd");
    run(0.25f);
    EXPECT_EQ(world.time.scale, 0);
    EXPECT_FALSE(find("closeAd"));
}

} // namespace
} // namespace spellbough
