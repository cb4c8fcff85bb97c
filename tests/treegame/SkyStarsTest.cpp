/*
 * Checks how flowers fill stars, win a play and give their stars up, and how a star stays in sight
 * when the camera looks below it. The fixture sets three stars in a row and makes five flowers,
 * two more than the stars can take. Wins are counted through the controller's signal, so a
 * repeated one shows.
 */
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "treegame/GPC.h"
#include "treegame/stars/GameStarController.h"

namespace spellbough {

namespace {

struct Flower : LightAbsorber {
    void UpdateTime(float, float, bool) override {}
    void UpdatePosition(Vec2, float) override {}
    void freezed() override {}
    void toxicWithered() override {}
};

class SkyStarsTest : public EngineTest {
protected:
    SkyStarsTest() {
        for (int i = 0; i < 3; ++i) {
            Node& star = sky.node().addChild("star", {i, 4});
            star.addChild("picture");
            star.add<TwinkleStarController>();
        }
        for (auto& flower : flowers) flower = root.addChild("flower").add<Flower>();
        sky.onStarsFilledAll.connect([this] { ++wins; });
        step();
    }

    // Gives one character for each star in order, so "*.*" means that only the middle one is dark.
    std::string lit() const {
        std::string flags;
        for (const auto* star : sky.node().findAll<TwinkleStarController>()) flags += star->isFilled() ? '*' : '.';
        return flags;
    }

    GPC& play = root.addChild("play").add<GPC>();
    GameStarController& sky = root.addChild("sky").add<GameStarController>();
    std::array<Handle<Flower>, 5> flowers;
    int wins = 0;
};

TEST_F(SkyStarsTest, TheFlowerAfterTheLastStarWinsOnceInEachPlay) {
    for (const int round : {1, 2}) {
        for (int i = 0; i < 3; ++i) sky.addFlower(*flowers[i]);
        sky.removeFlower(*flowers[1]);
        EXPECT_EQ(lit(), "*.*");
        sky.addFlower(*flowers[1]);
        EXPECT_TRUE(play.playing);

        // Three flowers on three stars have not won yet. The fourth wins, and the fifth must not
        // win a second time in the same play.
        sky.addFlower(*flowers[3]);
        sky.addFlower(*flowers[4]);
        EXPECT_EQ(wins, round);
        EXPECT_FALSE(play.playing);
        play.softResetGame();
        EXPECT_EQ(lit(), "...");
    }
}

TEST_F(SkyStarsTest, AWaitingFlowerTakesOverAFreedStarUnlessItHasDied) {
    for (const auto& flower : flowers) sky.addFlower(*flower);
    // Flowers 3 and 4 are waiting. With 3 gone, the star that 1 frees goes to 4, and then nobody
    // is left to take over the star of 0.
    sky.removeFlower(*flowers[3]);
    sky.removeFlower(*flowers[1]);
    EXPECT_EQ(lit(), "***");
    sky.removeFlower(*flowers[0]);
    EXPECT_EQ(lit(), ".**");
    sky.removeFlower(*flowers[4]);
    EXPECT_EQ(lit(), "..*");
}

TEST_F(SkyStarsTest, AStarAboveTheViewIsPinnedUnderItsEdgeAtTheSameSizeOnScreen) {
    Camera& camera = *Camera::main();
    Node& picture = sky.node().child(1).child(0);
    camera.orthographicSize = 10;
    camera.node().setPosition({0, -8});
    step();
    // The view now ends at y = -8 + 10 = 2 while the star stands at 4, so only its picture is
    // moved, down to 1.6, and doubled in size.
    EXPECT_NEAR(picture.worldPosition().y, 1.6f, 1e-4f);
    EXPECT_EQ(picture.scale(), Vec2(2));
    EXPECT_FALSE(picture.get<Animator>()->getBool("WorldSpace"));

    camera.node().setPosition({0, 0});
    step();
    EXPECT_EQ(picture.worldPosition(), Vec2(1, 4));
    EXPECT_EQ(picture.scale(), Vec2(1));
    EXPECT_TRUE(picture.get<Animator>()->getBool("WorldSpace"));
}

} // namespace

} // namespace spellbough
