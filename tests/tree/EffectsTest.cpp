/*
 * Puts nutrients, poison and ice on a grown tree and follows them from tile to tile. Each effect
 * is placed as a node with a small collider, the world runs for a while, and the tests then read
 * tile colours and flags, bough time scales and the tree's counts. The waiting times matter,
 * because effects spread at a limited speed and many checks catch them half way.
 */
#include "tree/TreeTest.h"
#include "tree/effects/IceController.h"
#include "tree/effects/NutritiveController.h"
#include "tree/effects/ToxicController.h"

namespace spellbough {

namespace {

constexpr Color tint = Color::hex(0x40ff80);

class Effects : public TreeTest {
protected:
    template <class Effect>
    Effect& place(Vec2 position) {
        Node& node = root.addChild("effect", position);
        node.add<CircleCollider>(0.2f);
        return node.add<Effect>();
    }

    // Ice has two circles: the small one on its own node must touch the tree, and the larger one
    // on a child node, which moves along with it, sets how far the frost goes.
    IceController& placeIce(Vec2 position, float reach) {
        auto& ice = place<IceController>(position);
        ice.contactCollider = ice.node().get<Collider>();
        ice.affectCollider = ice.node().addChild("reach").add<CircleCollider>(reach);
        ice.freezeBoughColor = tint;
        return ice;
    }
};

TEST_F(Effects, ANutrientSpreadsBoughByBoughAndTurnsIntoBudget) {
    branchAt(0.3f);
    Tree& tree = grown(1);
    const float mass = tree.mass();
    // Puts the budget just under the present mass, so the tree has no growth of its own left and
    // the 0.2 gained below comes from the nutrient.
    const float budget = tree.clampMass = mass - 0.001f;
    const Handle<NutritiveController> food = place<NutritiveController>({0, 1});
    food->nutritiveWeight = 0.2f;
    food->color = tint;

    run(0.8f);
    EXPECT_EQ(stem().tiles[0].currentColor(), tint);
    EXPECT_EQ(branch().tiles[0].currentColor(), Color());
    run(0.8f);
    EXPECT_EQ(branch().tiles[0].currentColor(), tint);
    run(3);
    EXPECT_FALSE(food);
    EXPECT_NEAR(tree.clampMass, budget + 0.2f, 0.01f);
    EXPECT_NEAR(tree.mass(), mass + 0.2f, 0.01f);
    EXPECT_EQ(branch().tiles[0].currentColor(), Color());
}

TEST_F(Effects, ANutrientGoesWithTheTreeThatItFed) {
    Tree& tree = grown(1);
    tree.clampMass = tree.mass() - 0.001f;
    const Handle<NutritiveController> food = place<NutritiveController>({0, 1});
    // Far more than the tree can take up in this time, so the nutrient cannot vanish merely by
    // being used up.
    food->nutritiveWeight = 100;
    run(0.8f);
    ASSERT_LT(food->nutritiveWeight, 100) << "it should be feeding the tree";
    generator->generateTree(0, 0, 0);
    step(2);
    EXPECT_FALSE(food);
}

TEST_F(Effects, ANutrientReachesBoughsThatSproutLater) {
    branchAt(0.3f).normalizedRandomTimePoint = Vec2(3);
    plant();
    auto& food = place<NutritiveController>({0, 0});
    food.nutritiveWeight = 100;
    food.color = tint;
    run(4);
    EXPECT_EQ(branch().tiles[0].currentColor(), tint);
}

TEST_F(Effects, PoisonCreepsThroughTheTreeAndStripsIt) {
    branchAt(0.1f);
    leafAt(trunk, 0.9f);
    leafAt(side, 0.9f);
    flowerAt(side, 0.9f);
    // Keeps the flower from dying of darkness, so that the zero count at the end is the poison's
    // work.
    addLight<RegisterAsAbsorbLight>();
    const Tree& tree = grown(2);
    place<ToxicController>({0, 2}).color = tint;

    run(0.7f);
    EXPECT_EQ(stem().timeScale, -1);
    EXPECT_TRUE(stem().tiles[2].toxic);
    EXPECT_FALSE(stem().tiles[1].toxic) << "each tile takes its length over the speed";
    EXPECT_EQ(tree.leafCount, 1);
    run(6);
    EXPECT_EQ(branch().timeScale, -1);
    EXPECT_EQ(branch().tiles[3].currentColor(), tint);
    EXPECT_EQ(tree.leafCount + tree.flowerAbsorberCount[0], 0);
}

TEST_F(Effects, IceNeedsATouchThenFreezesByDistanceAndPausesWhatGrowsFromThere) {
    branchAt(0.6f);
    grown(2);
    // The reach circle goes down to 1.8 but the contact circle only to 2.3, and the bough must
    // keep growing at full speed.
    IceController& ice = placeIce({0, 2.5f}, 0.7f);
    run(3);
    EXPECT_EQ(stem().timeScale, 1);

    ice.node().setPosition({0, 2});
    ice.checkOverlap();
    // The side bough is paused at once, before any frame has run and before the tile it grows
    // from, number 2, is frozen.
    EXPECT_EQ(branch().timeScale, 0);
    run(0.15f);
    EXPECT_TRUE(stem().tiles[3].freeze);
    EXPECT_FALSE(stem().tiles[2].freeze);
    run(2);
    EXPECT_EQ(stem().tiles[2].currentColor(), tint);
    EXPECT_FALSE(stem().tiles[1].freeze || branch().tiles[0].freeze);
    EXPECT_EQ(stem().timeScale, -1);
}

TEST_F(Effects, IceDoesNotWakeAPoisonedBough) {
    branchAt(0.9f);
    grown(2);
    // Sets the time scale to -1, which is final. A pause would set 0, from which a bough can be
    // woken again.
    branch().stopForGood();
    placeIce({0, 2}, 0.2f).checkOverlap();
    EXPECT_EQ(branch().timeScale, -1);
}

TEST_F(Effects, AFrozenTilePassesPoisonOnWithoutShowingIt) {
    leafAt(trunk, 0.9f);
    const Tree& tree = grown(2);
    placeIce({0, 2}, 0.2f).freeze(stem().tiles[3]);
    place<ToxicController>({0, 2});
    run(1);
    EXPECT_TRUE(stem().tiles[2].toxic);
    // The tile keeps the colour of the ice, and the leaf at 0.9 of the trunk, which sits on this
    // tile, is not stripped.
    EXPECT_EQ(stem().tiles[3].currentColor(), tint);
    EXPECT_EQ(tree.leafCount, 1);
}

} // namespace

} // namespace spellbough
