/*
 * Follows single leaves and flowers from sprouting to their removal. The fixture counts the tree's
 * events for flowers opened and gone, while the tests turn the sun's weight up and down, cut,
 * freeze or poison. The tree's own counts are checked as well, since they do not change at the
 * same moment as the events or the nodes.
 */
#include "tree/TreeTest.h"

namespace spellbough {

namespace {

class Foliage : public TreeTest {
protected:
    Foliage() {
        treeEvents().addFlower.connect(root, [this](LightAbsorber&) { ++opened; });
        treeEvents().removeFlower.connect(root, [this](LightAbsorber&) { ++gone; });
    }

    TreeDirectionalLight& sun = addLight<RegisterAsAbsorbLight>();
    int opened = 0;
    int gone = 0;
};

TEST_F(Foliage, ALeafRidesItsTileUntilTheBoughOutgrowsIt) {
    leafAt(trunk, 0.5f, 1.5f);
    const Tree& tree = plant();
    run(1);
    const Handle<Node> leaf = stem().tiles[2].leafs.at(0)->node();
    EXPECT_TRUE(near(leaf->worldPosition(), {0.05f, 0.5f}));
    EXPECT_NEAR(leaf->worldRotation(), -30, 1e-3f);

    run(1);
    // The count drops as soon as the leaf lets go, while its node lives on until it has fallen.
    EXPECT_EQ(tree.leafCount, 0);
    EXPECT_TRUE(leaf->get<Animator>()->getBool("withered"));
    EXPECT_LT(leaf->worldPosition().y, 0);
    run(2);
    EXPECT_FALSE(leaf);
}

TEST_F(Foliage, AFlowerDiesOfUnbrokenDarknessAndItsPlaceFlowersAgain) {
    flowerAt(trunk, 0.5f);
    const Tree& tree = grown(0.4f);
    EXPECT_EQ(opened, 0);
    run(0.3f);
    EXPECT_EQ(opened, 1);

    // Two dark spells of 0.9 seconds add up to more than the 1.5 that kill the flower below, but
    // the single lit frame after each one starts the count afresh.
    for (int dusk = 0; dusk < 2; ++dusk) {
        sun.lightWeight = 0;
        run(0.9f);
        sun.lightWeight = 1;
        step();
    }
    EXPECT_EQ(gone, 0);
    sun.lightWeight = 0;
    run(1.5f);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(tree.flowerAbsorberCount[0], 1) << "its petals are still falling";
    run(0.8f);
    EXPECT_EQ(tree.flowerAbsorberCount[0], 0);

    sun.lightWeight = 1;
    run(0.7f);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(gone, 1);
}

TEST_F(Foliage, AFrozenFlowerIsReportedOnceAndWithersWithoutPetals) {
    flowerAt(trunk, 0.5f).loopCount = Vec2(3);
    // Three flowers are asked for, but the cap lets only one open, so each event can be traced to
    // it.
    plant().maxAbsorber = 1;
    run(1);
    ASSERT_EQ(opened, 1);
    const Handle<LightAbsorber> flower = root.findFirst<LightAbsorber>();
    sun.lightWeight = 0;
    flower->freezed();
    // The frozen flower leaves the count at once, with no wait for petals, and neither this call
    // nor the dark that follows may report it a second time.
    flower->toxicWithered();
    EXPECT_EQ(generator->currentTree->flowerAbsorberCount[0], 0);
    run(3);
    EXPECT_TRUE(flower);
    EXPECT_EQ(gone, 1);
}

TEST_F(Foliage, AFlowerCutOffAsItOpensIsNeverCounted) {
    flowerAt(trunk, 0.9f);
    const Tree& tree = grown(0.3f);
    while (tree.flowerAbsorberCount[0] == 0) step();
    // Whether or not it has had its first frame, it must not end up counted as open.
    cut({-1, 0.1f}, {1, 0.1f});
    // Connected only after the cut, so a report that came before it does no harm and a later one
    // fails the test.
    treeEvents().addFlower.connect(root, [](LightAbsorber&) { ADD_FAILURE() << "reported open after it was gone"; });
    step(5);
    EXPECT_EQ(gone, 1);
}

TEST_F(Foliage, LeavesAndFlowersOutliveTheSimulation) {
    leafAt(trunk, 0.5f);
    flowerAt(trunk, 0.5f);
    // Only the tree component goes. Its mesh, leaves and flowers stay, and their calls below must
    // work without it.
    grown(1).destroy();
    step();
    EXPECT_FALSE(root.findFirst<Mesh>()->vertices.empty());
    root.findFirst<TreeLeaf>()->leafFall(0.5f, true);
    root.findFirst<LightAbsorber>()->toxicWithered();
    run(2);
    EXPECT_FALSE(root.findDescendant("leaf"));
    EXPECT_FALSE(root.findDescendant("flower"));
}

} // namespace

} // namespace spellbough
