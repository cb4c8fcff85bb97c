/*
 * Plays the level with two planting spots by touch, from the pull that aims a tree to the elites
 * that open the second spot, and checks that damaged level files are reported by field. The
 * fixture opens the level and lets it run briefly, after which plant() drags at a spot and the
 * tests step frames and look at its tree, its state and the play clock. Spots and trees are looked
 * up afresh on each call because replanting replaces them.
 */
#include "scenes/treelevels/LevelDesign.h"
#include "scenes/treelevels/TreeLevels.h"
#include "support/ErrorOf.h"
#include "toolkit/FuncMath.h"
#include "treegame/GPC.h"
#include "treegame/TreeScreenTest.h"
#include "treegame/panels/LevelMenuController.h"
#include "treegame/planting/SequenceTreeController.h"
#include "treegame/transitions/SceneSwitch.h"

#include <gmock/gmock.h>

namespace spellbough {

namespace {

/// The level with two planting spots.
class PlantingTest : public TreeScreenTest {
protected:
    // A pull of length 1.5, about 37 degrees clockwise from straight up.
    static constexpr Vec2 towardSecondSpot{0.9f, 1.2f};

    PlantingTest() {
        addTreeLevels(world.scenes);
        SceneSwitch::openLevel(LevelMenuController::getLevelInitializeProperty(3));
        run(0.3f);
    }

    TreeContainerController& spot(int index) {
        return *world.root().findFirst<SequenceTreeController>()->spawners.at(index);
    }
    Handle<Tree> treeAt(int index) { return spot(index).spawner->generator->currentTree; }
    bool isOpen(int index) { return spot(index).spawner->node().active(); }
    std::size_t elites() { return world.findAll<TreeSpawnEliteController>().size(); }
    // The offset is relative to the spot, so the same gesture fits either spot wherever the level
    // places it.
    Vec2 onScreen(int index, Vec2 offset) { return Camera::main()->worldToScreen(spot(index).node().toWorld(offset)); }
    // The pull starts 0.4 to the right of the spot's centre and is the vector from there to the
    // release point; {0, 0} is a plain tap.
    void plant(int index, Vec2 pull) { drag(onScreen(index, {0.4f, 0}), onScreen(index, Vec2(0.4f, 0) + pull)); }

    template <class Condition>
    bool runUntil(Condition condition) {
        // The limit of 400 frames makes a condition that is not met fail the test rather than hang
        // it. The condition is asked once more for the result, so it must be free of side effects.
        for (int frame = 0; frame < 400 && !condition(); ++frame) step();
        return condition();
    }
};

TEST_F(PlantingTest, ThePullsDirectionLeansTheTreeAndItsLengthCurlsIt) {
    auto& spawner = world.root().addChild("gesture").add<TreeSpawner>();
    spawner.maxAngle = 60;
    spawner.curveAngle = 10;
    spawner.clampMin = spawner.straightGuideLength = 1;
    spawner.clampMax = spawner.curveGuideLength = 3;
    spawner.clampMinScale = 0.5f;
    const struct {
        float angle, length;
        // For a pull of 2 at 30 degrees, the length lies halfway from 1 to 3. The lean is scaled
        // by 0.75, halfway from 0.5 to 1, which gives 22.5, and the curl is 10 * 0.5 * 30 / 60 =
        // 2.5. The pull of 9 at -100 is held at -60 and 3. A pull of no length has no direction
        // and must still give 0.
        TreeSpawner::Aim aim;
    } cases[] = {{0, 0, {0, 0, 1}}, {30, 0.5f, {15, 0, 1}}, {30, 2, {22.5f, 2.5f, 2}}, {-100, 9, {-60, -10, 3}}};
    for (const auto& [angle, length, expected] : cases) {
        const auto aim = spawner.getValues(FuncMath::RotateClockwise({0, length}, angle));
        EXPECT_NEAR(aim.startAngle, expected.startAngle, 0.01f) << angle;
        EXPECT_NEAR(aim.loopAngle, expected.loopAngle, 0.01f) << angle;
        EXPECT_NEAR(aim.length, expected.length, 0.01f) << angle;
    }
}

TEST_F(PlantingTest, TheTrunkGrowsAlongTheDottedArc) {
    // The press is 0.3 below the spot, yet the first dot is expected at its ground level, where
    // the trunk will start.
    down(onScreen(0, {0.4f, -0.3f}));
    move(onScreen(0, {1.5f, 1.2f}));
    run(0.4f);
    const Node& guide = world.root().findFirst<TreeSpawnGuideController>()->node();
    // Positions are copied before the finger lifts, as the guide need not outlive the gesture.
    const Vec2 firstDot = guide.child(0).worldPosition();
    const Vec2 lastDot = guide.children().back()->worldPosition();
    up();
    run(3);

    const auto& trunk = treeAt(0)->mainBough->tiles;
    EXPECT_LT(glm::distance(firstDot, spot(0).node().toWorld({0.4f, 0})), 0.01f);
    EXPECT_LT(glm::distance(trunk.front().lossyPosition(), firstDot), 0.01f);
    EXPECT_LT(glm::distance(trunk.back().lossyEndPosition(), lastDot), 0.12f);
    EXPECT_TRUE(world.findAll<TreeSpawner>().empty());
}

TEST_F(PlantingTest, NothingIsPlantedWithinASecondOfTheLastTreeOrWithoutARegrowth) {
    plant(0, {0, 0});
    const Handle<Tree> first = treeAt(0);
    EXPECT_EQ(first->startAngle, 0);
    plant(0, {0, 1});
    EXPECT_EQ(treeAt(0), first);

    // The second has passed, so the next refusal can come from the missing regrowth alone.
    run(1);
    hub().CountRePlayCutTree = 0;
    plant(0, {0, 1});
    EXPECT_EQ(treeAt(0), first);
    hub().CountRePlayCutTree = 1;
    plant(0, {0, 1});
    // The old tree is destroyed by the replanting, which clears its handle.
    EXPECT_FALSE(first);
}

TEST_F(PlantingTest, ElitesOpenTheSecondSpotUntilTheFirstIsReplanted) {
    // The second round replants the first spot right after the second one was planted, so the wait
    // of a second must not be shared between spots. It also shows that replanting closes the
    // second spot, removes its tree and restarts the clock.
    for (int round = 0; round < 2; ++round) {
        plant(0, towardSecondSpot);
        EXPECT_FALSE(isOpen(1));
        EXPECT_FALSE(treeAt(1));
        EXPECT_LT(GPC::instance->playingProperties->time.param(), 0.1f);

        ASSERT_TRUE(runUntil([this] { return isOpen(1); })) << round;
        step();
        plant(1, {0, 1});
        EXPECT_TRUE(treeAt(1));
        // Planting at the second spot leaves the clock running.
        EXPECT_GT(GPC::instance->playingProperties->time.param(), 1);
    }
}

TEST_F(PlantingTest, ReplantingCallsOffElitesAndFallingPiecesButACutOnlySendsElitesEarly) {
    const auto fell = [this] { drag(onScreen(0, {-0.5f, 0.6f}), onScreen(0, {1.5f, 0.6f}), 2); };
    plant(0, towardSecondSpot);
    ASSERT_TRUE(runUntil([this] { return elites() > 0; }));
    fell();
    // This tree leans the other way, so an elite seen later would be left over from the one
    // before.
    plant(0, {-1, 1});
    run(3);
    EXPECT_EQ(elites(), 0U);
    EXPECT_FALSE(isOpen(1));

    plant(0, towardSecondSpot);
    ASSERT_TRUE(runUntil([this] { return elites() > 0; }));
    // The same cut without a replanting: the elites must arrive within 0.7 seconds.
    fell();
    run(0.7f);
    EXPECT_TRUE(isOpen(1));
}

TEST(LevelDesignTest, AFaultNamesItsField) {
    const struct {
        const char* pointer;
        Json value;
        const char* named;
    } faults[] = {{"/spots", Json::array(), "spots"},
                  {"/spots/1/wakeRadius", 0, "wakeRadius"},
                  {"/toxic", Json::array(), "toxic"},
                  {"/tree/bark", "brown", "bark"}};
    for (const auto& fault : faults) {
        // Loaded again for each case, so that every level has a single fault and the message can
        // be tied to it.
        Json level = JsonReader::load("treelevels/level-4.json").json();
        level[Json::json_pointer(fault.pointer)] = fault.value;
        EXPECT_THAT(errorOf([&] { LevelDesign::read({level, "level"}); }), testing::HasSubstr(fault.named));
    }
}

} // namespace

} // namespace spellbough
