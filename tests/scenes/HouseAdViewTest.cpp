#include "scenes/ads/HouseAdView.h"

#include "core/GlobalVariable.h"
#include "support/CoreTest.h"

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
    EXPECT_FALSE(find("closeAd"));
}

TEST_F(HouseAdViewTest, AnInterstitialCoversTheGameAndClosesAtOnce) {
    int presses = 0;
    Node& underneath = canvas.addChild("button", {0, 800}, {200, 200});
    underneath.add<Button>().onClick(underneath, [&] { ++presses; });
    GlobalVariable::timerad = 0;
    Bridge::instance->ShowInterstitial();
    step(2);
    click(underneath);
    press("closeAd");
    EXPECT_EQ(presses, 0);
    click(underneath);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(world.input.interfaceOnly);
}

TEST_F(HouseAdViewTest, ClosingACardDoesNotBringBackAPauseThatEndedBehindIt) {
    GlobalVariable::timerad = 0;
    world.time.scale = 0;
    Bridge::instance->ShowInterstitial();
    step(2);
    world.time.scale = 1;
    press("closeAd");
    EXPECT_EQ(world.time.scale, 1);
}

} // namespace
} // namespace spellbough
