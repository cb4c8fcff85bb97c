/*
 * Cuts grown trees and checks the stump, the piece that comes off and what is counted. Most tests
 * call cut(), which goes straight to the slicer; the finger test sends touches through SliceDrag
 * instead, and the last one lets a CutterController do the cutting. Trees from grown() stand
 * still, so heights after a cut can be compared exactly, while the cutter test needs a tree that
 * goes on growing.
 */
#include "engine/render/Camera.h"
#include "toolkit/PriorityTouchRouter.h"
#include "tree/TreeTest.h"
#include "tree/slicing/CutterController.h"
#include "tree/slicing/SliceDrag.h"

namespace spellbough {

namespace {

using Slicing = TreeTest;

TEST_F(Slicing, TheCutFollowsTheSwipesSlantWhicheverWayItRuns) {
    // The trunk is 2 high and 0.1 in radius.
    const struct {
        Vec2 from, to;
        // Heights at the trunk's two edges as fractions of its length. The swipe from (-1, 2.2) to
        // (1, 0.2) passes x = -0.1 at 1.3 and x = 0.1 at 1.1, hence 0.65 and 0.55. The nearly
        // upright swipe has its slant limited to 0.1 either side of 0.6, and the one along the
        // axis leaves the trunk whole.
        float left, right;
    } cases[] = {
        {{-1, 1.2f}, {1, 1.2f}, 0.6f, 0.6f},
        {{-1, 2.2f}, {1, 0.2f}, 0.65f, 0.55f},
        {{1, 0.2f}, {-1, 2.2f}, 0.65f, 0.55f},
        {{-0.01f, 0.2f}, {0.01f, 2.2f}, 0.5f, 0.7f},
        {{0, -1}, {0, 3}, 1, 1},
    };
    for (const auto& [from, to, left, right] : cases) {
        grown(2);
        cut(from, to);
        EXPECT_NEAR(stem().renderLeft(), left, 1e-3f);
        EXPECT_NEAR(stem().renderRight(), right, 1e-3f);
    }
}

TEST_F(Slicing, APieceTakesEverythingAboveTheCutThenFallsFadesAndGoes) {
    branchAt(0.3f);
    branchAt(0.45f);
    leafAt(trunk, 0.3f);
    leafAt(trunk, 0.45f);
    leafAt(side, 0.5f);
    flowerAt(side, 0.5f);
    addLight<RegisterAsAbsorbLight>();
    slicer->slicedColor = Color::hex(0xff0000);
    Tree& tree = grown(2);
    const float before = tree.mass();
    const Handle<Bough> upper = branch(0).parentScion->yv > 0.5f ? branch(0) : branch(1);

    // The cut at 0.8 is 0.4 of the trunk's length, between the rows at 0.3 and 0.45. The upper
    // trunk and upper branch leave with a leaf each, and the lower branch stays with its leaf and
    // flower.
    const SlicedBough piece = cut({-0.3f, 0.8f}, {0.3f, 0.8f}).at(0);
    EXPECT_TRUE(near(piece.localOriginPosition, {0, 0.8f}));
    EXPECT_EQ(piece.meshes.size(), 2U);
    EXPECT_EQ(piece.leafs.size(), 2U);
    EXPECT_EQ(piece.abstrobers.size(), 1U);
    EXPECT_FLOAT_EQ(piece.mass, before - stem().getMassAll());
    EXPECT_FALSE(upper);
    EXPECT_EQ(tree.leafCount, 2);
    EXPECT_EQ(stem().timeScale, 0);
    EXPECT_EQ(branch().timeScale, 1);
    // The trunk's tip is still where it grew, so handing the mesh over to the piece must not move
    // it.
    EXPECT_TRUE(near(piece.meshes[0]->node().toWorld(piece.meshes[0]->vertices.back().position), {0.1f, 2}));
    EXPECT_TRUE(cut({-0.3f, 0.9f}, {0.3f, 0.9f}).empty()) << "nothing is left above the stump";

    run(3.1f);
    EXPECT_LT(piece.transform->worldPosition().y, -3);
    EXPECT_LT(piece.transform->worldRotation(), 45) << "it tips clockwise";
    EXPECT_EQ(piece.meshes[1]->vertices[0].color, slicer->slicedColor);
    EXPECT_EQ(root.findFirst<WitherLeafParticleController>()->fallParticle->particleCount(), 2);
    EXPECT_EQ(world.findAll<WitherLeafParticleController>().size(), 1U);
    EXPECT_EQ(tree.flowerAbsorberCount[0], 1);
    run(2.5f);
    EXPECT_FALSE(piece.transform);
}

TEST_F(Slicing, OneStrokeSkipsWhatItHasAlreadyCutAwayAndSparesAStoppedBough) {
    // The branch starts at 1.2 and slants down past the swipe at 0.7. It leaves with the trunk's
    // piece, so the stroke must not cut it a second time.
    branchAt(0.6f, 135);
    grown(2);
    stem().stopForGood();
    EXPECT_EQ(cut({-1, 0.7f}, {1, 0.7f}).size(), 1U);
    // An ordinary bough gets time scale 0 from a cut; one stopped for good has to keep its -1.
    EXPECT_EQ(stem().timeScale, -1);
}

TEST_F(Slicing, NothingIsCutBeforeTheFirstFrameOrDuringTheTutorial) {
    const Tree& seed = plant();
    EXPECT_TRUE(cut({-1, 0}, {1, 0}).empty());
    EXPECT_EQ(seed.height(), 0);
    grown(1);
    slicer->isShowTut = [] { return true; };
    EXPECT_TRUE(cut({-1, 0.4f}, {1, 0.4f}).empty());
}

TEST_F(Slicing, ASwipeCountsOnceIfItCutsAndOnlyOneFingerSlices) {
    // Both branches leave the trunk at 0.6, below the swipe at 1.4, so the stroke cuts three
    // separate boughs: three pieces, but one slice.
    branchAt(0.3f, 45);
    branchAt(0.3f, -45);
    root.add<MultipleObjectTouchLateUpdateBehaviour>();
    root.add<SliceDrag>().slice = slicer;
    int slices = 0;
    int pieces = 0;
    treeEvents().addSlice.connect(root, [&] { ++slices; });
    slicer->onSliced.connect([&](const SlicedBough&) { ++pieces; });
    grown(2);
    const auto at = [](float x, float y) { return Camera::main()->worldToScreen({x, y}); };

    // The first finger owns the slicer, which stays at (2, -2) while the second one crosses the
    // tree without effect.
    down(at(2, -2), 0);
    down(at(-2, 1.4f), 1);
    move(at(2, 1.4f), 1);
    up(1);
    EXPECT_TRUE(near(slicer->node().worldPosition(), {2, -2}));
    up(0);
    run(0.5f);
    EXPECT_EQ(pieces + slices, 0);
    EXPECT_FALSE(slicer->node().active()) << "the trail hides";

    drag(at(-2, 1.4f), at(2.1f, 1.4f));
    EXPECT_EQ(pieces, 3);
    EXPECT_EQ(slices, 1);
}

TEST_F(Slicing, ACutterTrimsWhatGrowsThroughItsClosingEdge) {
    Node& blade = root.addChild("blade", {0, 1});
    // The listed points leave the bottom edge, from (1, 0) back to (-1, 0), to be closed by the
    // collider. With the blade at height 1, that is the edge the trunk grows through.
    blade.add<PolygonCollider>(std::vector<Vec2>{{-1, 0}, {-1, 5}, {1, 5}, {1, 0}});
    constexpr float period = 0.4f;
    blade.add<CutterController>().period = period;
    const Tree& tree = plant();
    // Nothing else on the tree grows, so the trimmed trunk grows back, a unit a second, and the next pass trims it.
    float highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        step();
        highest = std::max(highest, tree.height());
    }
    EXPECT_GT(highest, 1);
    // Between two passes the trunk can gain at most 1 * 0.4 above the edge.
    EXPECT_LT(highest, 1 + period);
}

} // namespace

} // namespace spellbough
