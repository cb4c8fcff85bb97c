/*
 * Grows whole trees and checks how they share height among tiles, keep to a mass budget, answer
 * cuts, light and wind, and come to their end. Most tests change the genome first, then plant, let
 * time run and read the tiles, because a tree takes its genome when it is planted. Later tests add
 * a hub, which supplies the level, the regrowths left and which tree is shown, and through which
 * the generator decides on budget, saving, replacement and death.
 */
#include "core/GameManager.h"
#include "core/StStorageLocal.h"
#include "tree/CameraTreeController.h"
#include "tree/TreeTest.h"

#include <gmock/gmock.h>

namespace spellbough {

namespace {

using Growth = TreeTest;

std::vector<float> heightsOf(const Bough& bough) {
    std::vector<float> heights;
    for (const BoughTile& tile : bough.tiles) heights.push_back(tile.height);
    return heights;
}

auto areAbout(std::vector<float> expected) {
    return testing::Pointwise(testing::FloatNear(1e-4f), std::move(expected));
}

TEST_F(Growth, TilesSproutInTurnAndShareWhatIsLeft) {
    trunk.growthProperty.tileAllHeightSpeedScale = 0;
    trunk.growthProperty.tileSproutHeightRatio = 0.5f;
    // With time stopped the tree does not grow by itself, so each height below comes from an
    // explicit call. The empty frame only lets the tree set itself up.
    plant().timeScale = 0;
    world.step(0);

    stem().addHeight(0.25f, {});
    EXPECT_THAT(heightsOf(stem()), areAbout({0.25f, 0, 0, 0}));
    EXPECT_FALSE(stem().tiles[1].tileAvailable) << "an exact fill does not move on yet";
    stem().addHeight(0.7f, {});
    // The sprouting tile gets half and the older ones split the rest. Of the 0.7, 0.5 brings tile
    // 1 to its full 0.25 and tile 0 to 0.5; the 0.2 left gives 0.1 to tile 2 and 0.05 to each of
    // the other two.
    EXPECT_THAT(heightsOf(stem()), areAbout({0.55f, 0.3f, 0.1f, 0}));
    stem().addHeight(0.9f, {});
    const std::vector<float> sprouted = heightsOf(stem());
    // Half of 0.8 is 0.4, which makes 0.1 for each of the four tiles.
    stem().addHeight(0.8f, {});
    EXPECT_NEAR(stem().tiles[3].height - sprouted[3], 0.1f, 1e-5f) << "half counts once all have sprouted";
}

TEST_F(Growth, MassIsTheVolumeAndTheSpeedCurveEndsIt) {
    // A figure that narrows evenly to nothing makes the bough a cone, so its mass can be checked
    // against a third of base times height.
    trunk.growthProperty.boughFigure = {{0, 1}, {1, 0, Ease::Linear}};
    trunk.growthProperty.speedCurve = {{0, 1}, {1, 0, Ease::Step}};
    trunk.growthProperty.speedCurveTime = 2;
    const Tree& tree = plant();
    run(5);
    // The last of the twenty steps is the first at which it stands still.
    EXPECT_NEAR(tree.height(), 1.9f, 0.02f);
    const float radius = 0.05f * tree.height();
    EXPECT_NEAR(tree.mass(), pi * radius * radius * tree.height() / 3, 1e-5f);
}

TEST_F(Growth, StopsAtTheBudgetAndRushesBackAfterACut) {
    branchAt(0.25f);
    Tree& tree = plant(0.1f);
    run(4);
    const float settled = tree.mass();
    run(1);
    EXPECT_EQ(tree.mass(), settled);
    EXPECT_LE(settled, 0.1f) << "a cut of less than the excess would find it over its budget";
    EXPECT_GT(settled, 0.099f);

    // The short line crosses the trunk but misses the side bough, which is left to do the
    // regrowing. A tenth of the lost mass is added to the budget.
    const float lost = cut({-0.2f, 0.7f}, {0.2f, 0.7f}).at(0).mass;
    EXPECT_FLOAT_EQ(tree.clampMass, 0.1f + lost / 10);
    step(3);
    EXPECT_GT(tree.subTimeScale, 7);
    // Taken after the cut, so the comparison at the end shows that the cut trunk has not grown
    // since.
    const float stump = stem().BoughHeight;
    run(3);
    EXPECT_EQ(tree.subTimeScale, 1);
    // This tree grows back many times faster for its size than the game's trees, and its rush fades while it slows
    // down, so it stops further short.
    const float regrown = tree.mass();
    EXPECT_LE(regrown, tree.clampMass);
    EXPECT_GT(regrown, tree.clampMass * 0.98f);
    run(1);
    EXPECT_EQ(tree.mass(), regrown) << "short of the budget, it waits for the next cut";
    EXPECT_EQ(stem().BoughHeight, stump) << "all the new growth went to the side bough";
}

TEST_F(Growth, ACutOfAGrowingTreeRaisesItsBudgetWithoutARush) {
    // A budget of 10 is far out of reach here. The rush is for trees that had already stopped at
    // their budget.
    Tree& tree = plant(10);
    run(1);
    const float lost = cut({-0.2f, 0.7f}, {0.2f, 0.7f}).at(0).mass;
    step(3);
    EXPECT_FLOAT_EQ(tree.clampMass, 10 + lost / 10);
    EXPECT_EQ(tree.subTimeScale, 1);
}

TEST(TimeScaleRamp, IsLinearAndEndsOnItsTarget) {
    TimeScale speed;
    speed.setTimeScale(0, 0.2f);
    speed.easeTimeScale(0.1f);
    EXPECT_EQ(speed.timeScale, 0.5f);
    speed.easeTimeScale(0.1f);
    EXPECT_EQ(speed.timeScale, 0);
    speed.timeScale = 0.3f;
    // Only the target is compared, and that is still 0, so the value of 0.3 set by hand starts no
    // new ramp.
    speed.setTimeScale(0, 5);
    EXPECT_EQ(speed.timeScaleToTime, 0) << "asking for the present target again changes nothing";
}

TEST_F(Growth, ABoughKnowsItsTopAndATileItsNeighbours) {
    plant();
    step();
    // The very top still belongs to the last tile; there is no tile 4 to point to.
    EXPECT_EQ(stem().getTileIndex(1), 3);
    stem().setRender(1, 1);
    EXPECT_EQ(stem().renderTile, 3);
    EXPECT_EQ(stem().renderTileYV, 1);
    EXPECT_FALSE(stem().isCut());
    // The order is part of the check: first the tile above, then the one below.
    EXPECT_THAT(stem().tiles[1].nearbyTiles(), testing::ElementsAre(&stem().tiles[2], &stem().tiles[0]));
}

TEST_F(Growth, ABoughThatOutgrowsItsParentWakesItOrWaits) {
    side.growthProperty.parentForceGrowthRatio = 1;
    branchAt(0.5f);
    plant();
    run(1);
    stem().setTimeScale(0, 0);
    run(0.5f);
    // The side bough may not outgrow its parent, so it sets the paused trunk going again.
    EXPECT_EQ(stem().timeScale, 1);

    stem().stopForGood();
    run(0.5f);
    EXPECT_EQ(stem().timeScale, -1);
    // A trunk stopped for good cannot be woken, so now the side bough has to pause instead.
    EXPECT_EQ(branch().timeScale, 0);
}

TEST_F(Growth, OnceNothingGrowsACutsPauseIsLiftedAndATreeWithNoGrowthLeftIsDead) {
    auto& hub = root.add<RecordingHub>();
    // With no regrowths left, a dead tree is reported through the event and not replaced, which
    // lets the test count deaths.
    hub.CountRePlayCutTree = 0;
    hub.currentLevel = 1;
    int deaths = 0;
    treeEvents().onTreeDied.connect(root, [&] { ++deaths; });
    const Curve dying = {{0, 1}, {1, 0, Ease::Linear}};
    side.growthProperty.speedCurve = dying;
    side.growthProperty.speedCurveTime = 1;
    branchAt(0.25f);

    // The side bough has long reached its full length when the cut above it pauses the trunk.
    Tree& tree = plant();
    run(3);
    ASSERT_TRUE(branch().isSpent());
    cut({-1, 2}, {1, 2});
    step();
    const float kept = tree.mass();
    run(1);
    // The trunk was the only bough that could still grow, so its pause after the cut has to be
    // lifted or the tree would stand still for ever.
    EXPECT_EQ(stem().timeScale, 1);
    EXPECT_GT(tree.mass(), kept * 1.1f);
    run(2);
    EXPECT_EQ(deaths, 0);

    // Here the trunk has no growth left either.
    trunk.growthProperty.speedCurve = dying;
    trunk.growthProperty.speedCurveTime = 6;
    Tree& spent = plant();
    run(7);
    cut({-1, 2.5f}, {1, 2.5f});
    run(2.2f);
    EXPECT_GT(spent.mass(), 0.009f) << "it is dead for want of growth, not of mass";
    EXPECT_EQ(deaths, 1);
}

TEST_F(Growth, TheCapsOnYoungBoughsAndLeavesHoldOrdersBack) {
    branchAt(0.3f);
    branchAt(0.6f);
    leafAt(trunk, 0.1f).loopCount = Vec2(5);
    Tree& tree = plant();
    tree.maxMiniScion = 1;
    tree.maxLeaf = 3;
    run(0.75f);
    // The second bough is put off, not lost: it comes once the first no longer counts as young.
    // The leaves stop at three of five in the same way.
    EXPECT_EQ(stem().scionsCount, 1);
    run(0.5f);
    EXPECT_EQ(stem().scionsCount, 2);
    EXPECT_EQ(tree.leafCount, 3);
}

TEST_F(Growth, PlantingSetsThePlaceTheLeanAndTheCurl) {
    generator->node().setPosition({1, 2}).setRotation(-90);
    generator->generateTree(3, 10, 8);
    run(0.5f);
    // The first argument moves the tree along the node's own x axis, which points down after the
    // turn: from (1, 2) three units down is (1, -1).
    EXPECT_TRUE(near(stem().tiles[0].lossyPosition(), {1, -1}));
    // Tile angles count clockwise and node rotations the other way, so the node's -90 is 90 here,
    // plus a lean of 10. The curl of 8 gives each later tile 2 more, hence 106 for tile 3.
    EXPECT_NEAR(stem().tiles[0].lossyAngle(), 100, 1e-3f);
    EXPECT_NEAR(stem().tiles[3].lossyAngle(), 106, 1e-3f);
    EXPECT_EQ(trunk.angleProperty.angles[0].angleRandom, Vec2(0)) << "the shared genome is left alone";
}

TEST_F(Growth, TilesBendTowardLightAsFarAsTheirWindow) {
    // Both ways of turning must end at the same angle, although they read the speed on very
    // different scales.
    for (const bool smooth : {false, true}) {
        trunk.growthProperty.lightParameter = {
            .useSmoothDamp = smooth, .rootAngleClamp = {0, 5}, .tileAngleClamp = {0, 40}, .speed = smooth ? 0.2f : 200};
        addLight<RegisterAsTileLight>({-1, 0});
        grown(1);
        // The root may turn by 5, and the window of 40 is shared by four tiles, which leaves 10
        // for each of the three above the root.
        EXPECT_NEAR(stem().tiles[3].lossyAngle(), 5 + 3 * 10, 0.01f);
    }
}

TEST_F(Growth, ASproutingTileTurnsToTheGrowLight) {
    trunk.growthProperty.lightParameter = {.tileAngleClamp = {0, 12}, .rootSpawnAngleRatio = 100};
    trunk.growthProperty.deviationSpeed = 100;
    addLight<RegisterAsGrowLight>({1, 0});
    grown(0.5f);
    EXPECT_EQ(stem().tiles[0].angle, 0);
    // The beam runs to the right, so the light comes from the left and the turn is negative. It
    // ends at the window's limit of 12.
    EXPECT_EQ(stem().tiles[1].angle, -12);
    EXPECT_EQ(stem().tiles[1].deviationAngle, 0);
}

TEST_F(Growth, ASwayTurnsItsTilesByHalfItsAngleButNeverTheLast) {
    trunk.swayProperty.swayings = {{.normalizedYPositionRandom = Vec2(0.25f), .swayAngleRandom = {Vec2(80)}}};
    grown(2);
    EXPECT_EQ(stem().tiles[0].angle, 0);
    // Half of the 80 is 40, and 10 is a quarter of that. The sway begins at 0.25, so tile 0 lies
    // below it.
    EXPECT_NEAR(stem().tiles[1].angle, 10, 0.3f);
    EXPECT_NEAR(stem().tiles[2].angle, 10, 0.3f);
    EXPECT_EQ(stem().tiles[3].angle, 0);
}

TEST_F(Growth, WindLeansTheTreeGustsShakeItAndCalmLetsItBack) {
    trunk.growthProperty.windParameter = {.attract = 10,
                                          .linearDrag = 6,
                                          .swayWeightScale = Vec2(100),
                                          .swayPeriod = Vec2(3),
                                          .swayVelocityPerSecond = Vec2(0),
                                          .maximumSwayVelocity = 20,
                                          .maximumForce = 100};
    auto& wind = root.addChild("wind").add<TreeDirectionalWind>();
    wind.windWeight = 40;
    wind.minimumRadius = wind.maximumRadius = 100;
    wind.node().add<RegisterAsWind>();
    // Stops just short of the sway period of 3 seconds, so this is the steady lean alone. The
    // first gust falls into the 0.4 seconds that follow.
    grown(2.9f);
    EXPECT_NEAR(stem().tiles[0].offsetAngle, 1, 0.01f);
    run(0.4f);
    EXPECT_GT(stem().tiles[0].offsetAngle, 2);
    EXPECT_LT(stem().tiles[1].offsetAngle, 1.01f) << "gusts act on the root alone";
    wind.windWeight = 0;
    run(5);
    EXPECT_NEAR(stem().tiles[3].lossyAngle(), 0, 0.01f);
}

TEST_F(Growth, LivingTilesReportToTheHubAndPushTheMarkers) {
    auto& hub = root.add<RecordingHub>();
    auto& markers = root.add<CameraTreeController>();
    markers.tagetRight = root.addChild("right");
    hub.isCameraStart = true;
    branchAt(0.25f);
    grown(2);
    // While the hub has this flag set, tiles must not move the markers, however far the tree has
    // grown.
    EXPECT_EQ(markers.yTop, 0);

    hub.isCameraStart = false;
    cut({-0.2f, 0.7f}, {0.2f, 0.7f});
    hub.reports.clear();
    step();
    // Two tiles are left of the trunk below the cut, and the side bough has its four.
    EXPECT_EQ(hub.reports.size(), 2U + 4U);
    // Tiles push the markers with the place where they start, so the top stands at 0.5 although
    // the trunk goes on up to the cut at 0.7.
    EXPECT_NEAR(markers.yTop, 0.5f, 0.01f);
    EXPECT_TRUE(near(markers.tagetRight->worldPosition(), {1.5f, 0.5f}, 0.03f));

    generator->removeTree();
    EXPECT_EQ(markers.tagetRight->worldPosition(), Vec2(0));
    EXPECT_TRUE(world.findAll<Tree>().empty());
}

TEST_F(Growth, TheBudgetIsCappedAndSavedOnlyForThePlayersOwnTree) {
    auto& hub = root.add<RecordingHub>();
    // Without rewards, or without a regrowth left, saved mass plays no part. A tree that is not
    // the player's gets the full cap of its kind, 0.25 for tree 0 and 0.1 for tree 1. The player's
    // own gets the saved mass up to that cap, so 0.27 becomes 0.25, and only then is the result
    // stored and written.
    const struct {
        bool rewards;
        int regrowths, shown, own;
        float saved, budget, savedAfter;
        bool writes;
    } cases[] = {
        {false, 1, 0, 0, 0.06f, 0.25f, 0.06f, false}, {true, 0, 0, 0, 0.06f, 0.001f, 0.06f, false},
        {true, 1, 1, 2, 0.2f, 0.1f, 0.2f, false},     {true, 1, 0, 0, 0.06f, 0.06f, 0.06f, true},
        {true, 1, 0, 0, 0.27f, 0.25f, 0.25f, true},   {true, 1, 1, 1, 0.109f, 0.1f, 0.1f, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        hub.rewards = row.rewards;
        hub.CountRePlayCutTree = row.regrowths;
        hub.shown = row.shown;
        GameManager::currentData.IDTreeee = row.own;
        GameManager::currentData.CurrentMass = row.saved;
        // A marker no save would produce, so any write shows as a changed string, even where the
        // stored mass stays the same.
        StStorageLocal::SetString(GameManager::autoSave, "untouched");
        // Each row is a visit of its own.
        auto& visit = root.addChild("visit").add<TreeGenerator>();
        visit.setEnabled(false);
        visit.treePrefabs = generator->treePrefabs;
        visit.generateTree(0, 0, 0);
        EXPECT_EQ(visit.currentTree->clampMass, row.budget);
        EXPECT_EQ(GameManager::currentData.CurrentMass, row.savedAfter);
        EXPECT_EQ(StStorageLocal::GetString(GameManager::autoSave) != "untouched", row.writes);
        // Planting uses up the regrowth, but only where rewards are on.
        EXPECT_EQ(hub.CountRePlayCutTree, row.rewards ? 0 : 1);
    }
}

TEST_F(Growth, ARegrowAfterASeedKeepsTheBudgetOfTheTreeOnShow) {
    auto& hub = root.add<RecordingHub>();
    hub.rewards = true;
    hub.CountRePlayCutTree = 1;
    GameManager::currentData.CurrentMass = 0.25f;
    generator->generateTree(0, 0, 0);

    // The seed makes the next tree the player's, with its own starting budget.
    hub.shown = GameManager::currentData.IDTreeee = 1;
    GameManager::currentData.CurrentMass = 0.03f;
    hub.CountRePlayCutTree = 1;
    generator->generateTree(0, 0, 0);
    // The generator already has a tree on show, so it carries that tree's budget over. Neither the
    // 0.03 just stored nor the lower cap of tree 1 may replace it, and the player's own mass stays
    // as it was.
    EXPECT_EQ(generator->currentTree->clampMass, 0.25f);
    EXPECT_EQ(GameManager::currentData.CurrentMass, 0.03f);
}

TEST_F(Growth, TwoSecondsAfterTheLastCutADeadTreeIsReplacedOrMourned) {
    auto& hub = root.add<RecordingHub>();
    int deaths = 0;
    treeEvents().onTreeDied.connect(root, [&] { ++deaths; });

    const Handle<Tree> first = grown(3);
    cut({-1, 2.5f}, {1, 2.5f});
    run(1.5f);
    cut({-1, 2}, {1, 2});
    // Counted from the first cut, 4.4 seconds have now passed and the tree still stands: the
    // second cut started the wait again.
    run(2.9f);
    EXPECT_TRUE(first);
    run(0.2f);
    EXPECT_FALSE(first) << "its only bough is paused, so it is dead however heavy";
    EXPECT_TRUE(generator->currentTree);

    // A tree of mass 0.03 or so, with a side bough that can still grow.
    hub.CountRePlayCutTree = 0;
    branchAt(0.1f);
    // The count runs on over the three rounds, so only the levels 0 and 2 add a death. The same
    // stump, still able to grow, is heavy enough for level 1 but not for the other two.
    for (const auto& [level, expected] : {std::pair{1, 0}, {0, 1}, {2, 2}}) {
        hub.currentLevel = level;
        grown(1.4f);
        cut({-0.2f, 0.7f}, {0.2f, 0.7f});
        run(4);
        EXPECT_EQ(deaths, expected) << level;
    }
}

} // namespace

} // namespace spellbough
