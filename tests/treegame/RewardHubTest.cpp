/*
 * Checks how the gifts and the seed of a tree are reached, paid, stored and announced, and how the
 * camera frames them. A test hangs gifts in the shared tree data, opens the scene, which makes its
 * items from that data, and then reports points as reached. Reports are gathered first and paid
 * together when they are claimed. Most results are read back from the store, so they also show
 * that a change was saved.
 */
#include "scenes/treegame/ShowTree.h"
#include "support/LogCapture.h"
#include "treegame/TreeScreenTest.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rewards = TreeScreenTest;

TEST_F(Rewards, AGiftIsPaidOnceFromStrictlyInsideItsBoxAndStaysClaimed) {
    const int gold = hangGift(TypeGift::Gold, 50);
    hangGift(TypeGift::HintPick, 1);
    hangGift(TypeGift::SaleHintPick, 1);
    openTree();
    ASSERT_EQ(hub().ListRewad.size(), 2);

    // The next two points lie on the right and the top border of the box, and no gift has the ID
    // 99. None of the three may pay, so the gold stays at 200.
    const Vec2 corner = placeOfGift(gold) + hub().ListRewad[0]->node().get<BoxCollider>()->size / 2.f;
    growTo({corner.x, placeOfGift(gold).y});
    growTo({placeOfGift(gold).x, corner.y});
    hub().ActiveGift(99);
    EXPECT_EQ(player.Gold, 200);

    // Just inside the corner counts: 200 + 50 = 250. Reaching the same gift again right after must
    // not make it 300.
    growTo(corner - 0.01f);
    collect(gold);
    EXPECT_EQ(storedPlayer().Gold, 250);
    EXPECT_EQ(display().txtGold->text, "250");

    // Working on from the stored trees shows that the claim itself was saved: of the two items
    // only the unclaimed one comes back.
    trees = storedTrees();
    openTree();
    ASSERT_EQ(hub().ListRewad.size(), 1);
    EXPECT_EQ(hub().ListRewad[0]->currentReward, TypeGift::HintPick);
}

TEST_F(Rewards, GiftsCollectedTogetherAreAnnouncedInTurn) {
    hangGift(TypeGift::Gold, 75);
    hangGift(TypeGift::HintGreat, 1);
    openTree();
    collect(0);
    collect(1);
    const Node& toasts = *hub().currentPanelTree->ParentGift;
    run(2.3f);
    EXPECT_THAT(textsOn(toasts), ElementsAre("+75"));
    run(0.4f);
    EXPECT_THAT(textsOn(toasts), ElementsAre("+1"));
    run(2.5f);
    EXPECT_THAT(textsOn(toasts), IsEmpty());
}

// A kill can strike between any two writes, so what the tiles reach in one frame is paid in one write: the seed and
// two gifts here, each refused write is logged once, and a restart finds all three paid or none.
TEST_F(Rewards, WhatTheTilesReachInOneFrameIsPaidInOneWrite) {
    hangGift(TypeGift::Gold, 50);
    hangGift(TypeGift::HintRandom, 1);
    openTree();
    const LogCapture log;
    world.store().pretend(Store::Refusal::cannotWrite);
    // SetActiveReward alone leaves all three waiting, so that the single step below claims them
    // together. growTo would claim after each point.
    for (const Vec2 reached : {placeOfGift(0), placeOfGift(1), hub().HatgiongTreeGO->node().worldPosition()})
        hub().SetActiveReward(reached.x, reached.y);
    step();
    const std::string lines = log.text();
    EXPECT_EQ(std::ranges::count(lines, '\n'), 1) << lines;

    world.store().pretend(Store::Refusal::none);
    // The refused write is still pending, so it goes through without anything being reached again.
    ASSERT_TRUE(world.store().savePending());
    EXPECT_EQ(storedPlayer().Gold, 250);
    EXPECT_EQ(storedPlayer().CountHintRandom, player.CountHintRandom);
    EXPECT_EQ(storedTrees().IDCurrentTree, 1);
    EXPECT_TRUE(storedTrees().ListDataTree[0].ListGift[1].isClaim);
}

TEST_F(Rewards, OnlyTheFirstTwoTreesBearASeedAndOnlyWhileTheNextIsLocked) {
    const struct {
        int tree;
        bool nextIsUnlocked;
        float height;
    } cases[] = {{0, false, 8.5f}, {0, true, 0}, {1, false, 5.5f}, {2, false, 0}, {7, false, 0}};
    for (const auto& [id, nextIsUnlocked, height] : cases) {
        trees.IDCurrentTree = id;
        for (DataTree& tree : trees.ListDataTree) tree.isActive = tree.IDTree <= id || nextIsUnlocked;
        openTree();
        const auto seed = hub().HatgiongTreeGO;
        // A missing seed is read as height 0, which is also what the table holds for a tree
        // without one.
        EXPECT_EQ(seed ? seed->node().worldPosition().y : 0, height) << id;
    }
}

TEST_F(Rewards, TheSeedUnlocksOneTreeAndAnnouncesIt) {
    openTree();
    growTo({0, 8.5f});
    // The seed is already spent here, so this second touch must not unlock tree 2 as well.
    growTo({0, 8.5f});
    EXPECT_EQ(storedTrees().IDCurrentTree, 1);
    EXPECT_TRUE(storedTrees().ListDataTree[1].isActive);
    EXPECT_FALSE(storedTrees().ListDataTree[2].isActive);
    EXPECT_EQ(storedPlayer().IDTreeee, 1);
    EXPECT_FLOAT_EQ(storedPlayer().CurrentMass, 0.03f);

    run(0.35f);
    EXPECT_THAT(hub().node().findAll<RewardItem>(), IsEmpty());
    EXPECT_EQ(display().PanelPopup->state(), "OpenNext");
    EXPECT_THAT(textsOn(*display().parentGoldGift), ElementsAre("1"));
    display()._btnNextLevel();
    EXPECT_EQ(display().PanelPopup->state(), "CloseNext");
}

TEST_F(Rewards, AGiftReachedAfterTheSeedIsStillTheOldTreesOwn) {
    const int gift = hangGift(TypeGift::Gold, 25);
    // IDs start from 0 in each tree, so both gifts have ID 0 and hang in the same place. Paying
    // the new tree's gift by mistake would give 300 gold instead of 225.
    hangGift(TypeGift::Gold, 100, 1);
    openTree();
    collectSeed();
    collect(gift);
    EXPECT_EQ(storedPlayer().Gold, 225);
    EXPECT_TRUE(storedTrees().ListDataTree[0].ListGift[0].isClaim);
    EXPECT_FALSE(storedTrees().ListDataTree[1].ListGift[0].isClaim);
}

TEST_F(Rewards, ATreeForShowGrowsInFullAndGrantsNothing) {
    hangGift(TypeGift::Gold, 25);
    const UserData before = player;
    buildShowTree(root, {0, 0});
    step(3);
    collect(0);
    EXPECT_THAT(root.findAll<RewardItem>(), IsEmpty());
    EXPECT_EQ(tree().clampMass, 0.25f);
    EXPECT_EQ(player, before);
}

TEST_F(Rewards, ACoinFindsItsCounterWhileTheCameraMoves) {
    const int gift = hangGift(TypeGift::Gold, 25);
    openTree();
    run(1.8f);
    collect(gift);
    // The counter moves with the camera during the flight, so the coin has to end where the
    // counter is now, not where it was at the start.
    run(1.55f);
    const Node& coin = *world.root().find("flying coin");
    EXPECT_LT(glm::distance(coin.worldPosition(), hub().PotisionGold->worldPosition()), 0.3f);
}

TEST_F(Rewards, ALargerTreeAlsoLooksLarger) {
    float before = 0;
    for (const float budget : {0.06f, 0.25f}) {
        player.CurrentMass = budget;
        openTree();
        run(12);
        // The share of the view is compared, because the height alone would also grow if the
        // camera zoomed out just as fast.
        const float onScreen = tree().height() / Camera::main()->orthographicSize;
        EXPECT_GT(onScreen, before) << budget;
        before = onScreen;
    }
}

TEST_F(Rewards, TheCameraKeepsThePrizesAndTheWholeTreeInViewAndNeverJumps) {
    player.CurrentMass = 0.15f;
    const int gift = hangGift(TypeGift::Gold, 25);
    openTree();
    const Camera& camera = *Camera::main();
    EXPECT_TRUE(camera.visibleWorld().contains(placeOfGift(gift)));
    EXPECT_TRUE(camera.visibleWorld().contains({0, 8.5f}));

    const float crest = camera.worldToScreen({0, 0}).y;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        const float before = camera.orthographicSize;
        step();
        // The size may change by 2.5 percent in a frame: 10 may become 10.25, but not 10.3.
        ASSERT_NEAR(camera.orthographicSize / before, 1, 0.025f) << frame;
    }
    EXPECT_NEAR(camera.worldToScreen({0, 0}).y, crest, 1);
    // What there is to reach stays in view.
    EXPECT_TRUE(camera.visibleWorld().contains(placeOfGift(gift)));
    for (const BoughTile* tile : tree().getBoughTiles(&BoughTile::tileAlive))
        ASSERT_TRUE(camera.visibleWorld().contains(tile->lossyEndPosition()));
}

} // namespace
} // namespace spellbough
