/*
 * Grows trees from fixed random seeds, cuts them with simulated swipes and checks that the game's
 * goals can be reached. The fixture plants one tree at a time with a given budget, waits until it
 * stops growing and lets the pruner choose cuts toward a goal. A hub put in place of the game's
 * own notes whether growth has touched the prize, and a counter collects the deaths. Statistical
 * tests ask for a number of wins out of ten seeds, while the last tests check that a seed repeats
 * its tree and that random play leaves sound meshes.
 */
#include "engine/render/Camera.h"
#include "scenes/tree/TreeBuilder.h"
#include "support/EngineTest.h"
#include "support/Pruner.h"
#include "toolkit/MultipleObjectTouchBehaviour.h"
#include "tree/RewardHub.h"
#include "tree/TreeEvents.h"
#include "tree/effects/IceController.h"
#include "tree/effects/NutritiveController.h"
#include "tree/effects/ToxicController.h"

namespace spellbough {

namespace {

constexpr float giftBox = 0.9f;
constexpr float seedBox = 1.2f;

/// The budget that each of the playable trees starts with, what a level-up adds, and the most it gets.
struct Budgets {
    float start, step, most;
};
// Indexed by species, like the trees that plant() makes.
constexpr std::array<Budgets, 3> budgets{{{0.12f, 0.03f, 0.25f}, {0.03f, 0.009f, 0.1f}, {0.12f, 0.01f, 0.25f}}};
// There are fewer seeds than budgets: species 1 goes with the second seed, and the others are
// measured against the first.
constexpr std::array<Vec2, 2> seeds{{{0, 8.5f}, {0, 5.5f}}};

/// Watches one prize in the sky.
struct PrizeHub : RewardHub {
    Rect prize;
    bool reached = false;

    void onCreate() override { current = this; }
    bool grantsRewards() const override { return false; }
    int shownTree() const override { return currentLevel; }
    // Stays true once a point has fallen inside the prize, however the tree grows afterwards. Only
    // plant() clears it.
    void SetActiveReward(float x, float y) override { reached = reached || prize.contains({x, y}); }
};

class TreeSpecies : public EngineTest {
protected:
    TreeSpecies() {
        Camera::main()->orthographicSize = 12;
        root.add<MultipleObjectTouchBehaviour>();
        buildSlicer(root);
        hub.CountRePlayCutTree = 0;
        // The count runs on through a whole test, as plant() does not reset it. A test that allows
        // deaths has to compare it with an earlier value.
        treeEvents().onTreeDied.connect(root, [this] { ++deaths; });
    }

    // Replaces the tree of the call before, so a reference from that call must no longer be used.
    // The step lets the old plot go before the new one is built. The random seed and the hub's
    // level are set before the generator exists, since the tree draws on them as it starts, and
    // the budget can be set only once the generator has made its tree.
    Tree& plant(int species, float budget, int seed) {
        if (plot) plot->destroy();
        step();
        plot = root.addChild("plot");
        platform.random = Random(seed);
        hub.currentLevel = species;
        hub.reached = false;
        generator = buildTreeGenerator(*plot, {0, 0}, {.species = species});
        step(2);
        generator->currentTree->clampMass = budget;
        return *generator->currentTree;
    }

    // A time scale of zero means that the tree has stopped growing. The 600 steps are ten seconds
    // at sixty a second, and a tree that is still growing then fails the test instead of hanging
    // it.
    void settle(const Tree& tree) {
        for (int frame = 0; frame < 600 && tree.timeScale != 0; ++frame) step();
        EXPECT_EQ(tree.timeScale, 0) << "still growing after ten seconds";
    }

    void swipe(Vec2 from, Vec2 to) { drag(Camera::main()->worldToScreen(from), Camera::main()->worldToScreen(to), 4); }

    void pruneToward(const Tree& tree, Vec2 goal) {
        // When the pruner finds no useful cut nothing is swiped, but the time still passes, so the
        // tree can grow into a better shape for the next turn.
        if (const auto next = pruner::nextSwipe(tree, goal)) swipe(next->from, next->to);
        run(2.2f);
    }

    /// On how many of ten seeds a player reaches the prize within fifteen swipes.
    int winsOfTen(int species, Vec2 goal, float box) {
        // Set before planting, because points are reported while the tree grows and are not
        // reported again for a later prize.
        hub.prize = Rect::around(goal, Vec2(box));
        int wins = 0;
        for (int seed = 1; seed <= 10; ++seed) {
            const Tree& tree = plant(species, budgets[species].most, seed);
            settle(tree);
            // A prize reached by growth alone would count as a win without a single swipe.
            EXPECT_FALSE(hub.reached) << "it takes pruning";
            for (int swipes = 0; swipes < 15 && !hub.reached; ++swipes) pruneToward(tree, goal);
            wins += hub.reached ? 1 : 0;
        }
        return wins;
    }

    // The root comes from the base class, so the hub is already there when the constructor's body
    // uses it.
    PrizeHub& hub = root.add<PrizeHub>();
    Handle<Node> plot;
    Handle<TreeGenerator> generator;
    int deaths = 0;
};

TEST_F(TreeSpecies, TheFirstTreeReachesItsFirstGiftByItself) {
    hub.prize = Rect::around({0, 1.5f}, Vec2(giftBox));
    for (int seed = 1; seed <= 10; ++seed) {
        settle(plant(0, budgets[0].start, seed));
        EXPECT_TRUE(hub.reached) << seed;
    }
}

TEST_F(TreeSpecies, EachLevelUpGivesALargerTree) {
    for (int species = 0; species < 3; ++species) {
        float last = 0;
        // The budget may stop short of the most: the first tree is tried at 0.12, 0.15, 0.18, 0.21
        // and 0.24, but not at 0.25.
        for (float budget = budgets[species].start; budget <= budgets[species].most; budget += budgets[species].step) {
            const Tree& tree = plant(species, budget, 1);
            settle(tree);
            // The seed stays the same, so the budget alone makes the difference, and each tree
            // must be over one percent taller than the one before.
            EXPECT_GT(tree.height(), last * 1.01f) << species << " at " << budget;
            EXPECT_LT(tree.leafCount, tree.maxLeaf) << "new boughs would stay bare";
            last = tree.height();
        }
    }
}

TEST_F(TreeSpecies, PruningReachesTheFirstSeed) {
    EXPECT_GE(winsOfTen(0, seeds[0], seedBox), 8);
    EXPECT_EQ(deaths, 0);
}

TEST_F(TreeSpecies, PruningReachesTheSecondSeed) {
    EXPECT_GE(winsOfTen(1, seeds[1], seedBox), 8);
    EXPECT_EQ(deaths, 0);
}

TEST_F(TreeSpecies, PruningReachesAFarGift) {
    EXPECT_GE(winsOfTen(0, {-3.8f, 4.2f}, giftBox), 6);
}

TEST_F(TreeSpecies, AYoungTreeStaysUnderTwoThirdsOfTheWayToItsSeedAndSurvivesOrdinaryCuts) {
    for (int species = 0; species < 3; ++species) {
        for (int seed = 1; seed <= 10; ++seed) {
            const Tree& tree = plant(species, budgets[species].start, seed);
            settle(tree);
            // The limit is about 5.67 for a seed at 8.5 and about 3.67 for the one at 5.5.
            EXPECT_LT(tree.height(), seeds[species == 1 ? 1 : 0].y * 2 / 3);
            pruneToward(tree, seeds[0]);
            // Measured after the first cut has had its time, so that the second one crosses the
            // tree as it is now, three quarters of the way up.
            const float top = tree.height() * 0.75f;
            swipe({-1, top}, {1, top});
            run(2.2f);
            // A cut raises the tree's budget, so one that is still at its start shows that neither
            // swipe met any wood.
            EXPECT_GT(tree.clampMass, budgets[species].start) << "nothing was cut";
            ASSERT_EQ(deaths, 0) << species << ", seed " << seed;
        }
    }
}

TEST_F(TreeSpecies, ACutThatLeavesMoreThanHalfOfTheTreeNeverFellsItAndItGrowsBack) {
    constexpr int cutHeights = 12;
    for (int species = 0; species < 3; ++species) {
        // On the first visit and after the first level-up.
        for (const float budget : {budgets[species].start, budgets[species].start + budgets[species].step}) {
            float leastKept = std::numeric_limits<float>::max();
            for (int seed = 1; seed <= 4; ++seed) {
                // Leaves out the ground and the very top: the cuts run level at 1/12 to 11/12 of
                // the height, each on a freshly planted tree.
                for (int k = 1; k < cutHeights; ++k) {
                    Tree& tree = plant(species, budget, seed);
                    settle(tree);
                    const float whole = tree.mass();
                    const float y = tree.height() * static_cast<float>(k) / cutHeights;
                    swipe({-6, y}, {6, y});
                    // One step carries out the cut, and the mass is read before any regrowth can
                    // blur what was left.
                    step();
                    const float kept = tree.mass();
                    const int deathsBefore = deaths;
                    run(2.2f);
                    const bool felled = deaths != deathsBefore;
                    const std::string cut =
                        fmt::format("{} at {}, seed {}, kept {} of {}", species, budget, seed, kept, whole);
                    EXPECT_FALSE(felled && kept > whole / 2) << cut;
                    // A swipe that took nothing off says nothing about how deep a cut may go, so
                    // it is not counted.
                    if (!felled && kept < whole) leastKept = std::min(leastKept, kept);
                    if (felled || kept <= whole / 2 || kept == whole) continue;
                    // Within sixteen seconds of the cut, at least halfway back to the budget.
                    const float halfwayBack = kept + (tree.clampMass - kept) / 2;
                    // Starts at 2.2 because that much time has already been run since the cut, and
                    // stops as soon as the tree is heavy enough.
                    for (float waited = 2.2f; waited < 16 && tree.mass() < halfwayBack; waited += 0.5f) run(0.5f);
                    EXPECT_GE(tree.mass(), halfwayBack) << cut;
                }
            }
            std::printf("tree %d at budget %.3f: the deepest cut that did not fell it left %.4f\n", species, budget,
                        leastKept);
        }
    }
}

TEST_F(TreeSpecies, ASeededRunRepeatsExactly) {
    const auto outline = [this](int seed) {
        const Tree& tree = plant(1, 0.05f, seed);
        settle(tree);
        pruneToward(tree, seeds[1]);
        std::vector<Vec2> points;
        // The positions are copied out, as the next plant() destroys this tree and its mesh.
        for (const MeshVertex& vertex : tree.meshParent->findFirst<Mesh>()->vertices) points.push_back(vertex.position);
        return points;
    };
    const std::vector<Vec2> first = outline(7);
    EXPECT_TRUE(first == outline(7));
    // Another seed must give another outline, or the equality above would prove nothing.
    EXPECT_FALSE(first == outline(8));
}

TEST_F(TreeSpecies, SurvivesRandomCutsFoodPoisonIceAndReplanting) {
    // The test's own dice have a fixed seed and are separate from the platform's random numbers,
    // which plant() seeds anew in each round.
    Random dice(3);
    const auto somewhere = [&] { return Vec2(dice.range(-1.5f, 1.5f), dice.range(0.f, 4.f)); };
    const auto area = [&](float radius) -> Collider& {
        // Placed under the plot, so that each round's areas go away with its tree.
        return plot->addChild("area", somewhere()).add<CircleCollider>(radius);
    };
    hub.CountRePlayCutTree = 1;
    for (int round = 0; round < 12; ++round) {
        plant(round % treeSpeciesCount, 0.1f, round);
        run(dice.range(0.f, 5.f));
        area(0.8f).node().add<NutritiveController>().nutritiveWeight = 0.1f;
        area(0.4f).node().add<ToxicController>();
        Collider& frost = area(0.7f);
        auto& ice = frost.node().add<IceController>();
        // One circle serves both as the collider that is touched and as the one that marks the
        // area affected.
        ice.contactCollider = ice.affectCollider = frost;
        ice.delayScale = 3;

        for (int turn = 0; turn < 20; ++turn) {
            // This can replace the tree in the middle of a round, so the loop asks the generator
            // for its current tree instead of keeping a reference.
            if (dice.value() < 0.08f) generator->generateTree(0, dice.range(-40.f, 40.f), dice.range(-40.f, 40.f));
            swipe(somewhere(), somewhere());
            // Frames of uneven length, down to almost nothing, try the growth at other steps than
            // the steady ones of the other tests.
            for (int frame = dice.range(0, 12); frame > 0; --frame) world.step(dice.range(0.f, Time::longestFrame));
            for (const Mesh* mesh : root.findAll<Mesh>()) {
                // A position that is not a number fails this as well, since every comparison with
                // it is false.
                ASSERT_TRUE(std::ranges::all_of(mesh->vertices,
                                                [](const MeshVertex& v) { return glm::length(v.position) < 100; }));
                ASSERT_TRUE(
                    std::ranges::all_of(mesh->triangles, [&](int i) { return i < std::ssize(mesh->vertices); }));
            }
            ASSERT_TRUE(std::isfinite(generator->currentTree->clampMass));
        }
    }
}

} // namespace

} // namespace spellbough
