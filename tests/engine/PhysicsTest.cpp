/*
 * Drives the physics engine through small scenes under the fixture's root node and checks point
 * tests, motion, contact callbacks and removal. Colliders and bodies are added to nodes, run or
 * step advances the world, and the assertions read back positions, velocities or the letters a
 * Recorder has gathered. The point tests never step, so there the colliders must answer from the
 * node's current state.
 */
#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace spellbough {
namespace {

using PhysicsTest = EngineTest;

/// A cup, open at the top, with its floor at y = 1.
const std::vector<Vec2> cup{{-3, 0}, {3, 0}, {3, 4}, {2, 4}, {2, 1}, {-2, 1}, {-2, 4}, {-3, 4}};

/// Writes contacts as letters, upper case for collisions: Enter, Stay (once for a run of them) and eXit.
struct Recorder : ContactListener {
    std::string heard;
    Vec2 normal{0};

    // The phase serves as an index, so the letters must stand in the order of the enum's values. A
    // Stay is dropped only after the very same letter: Enter, Stay, Stay, Exit gives "esx", but an
    // S after an s is still written.
    void hear(const char* letters, ContactPhase phase) {
        const char letter = letters[static_cast<int>(phase)];
        if (phase != ContactPhase::Stay || !heard.ends_with(letter)) heard += letter;
    }
    void onCollision(ContactPhase phase, const Collision& collision) override {
        hear("ESX", phase);
        normal = collision.normal;
    }
    void onTrigger(ContactPhase phase, Collider& /*other*/) override { hear("esx", phase); }
};

TEST_F(PhysicsTest, PointTestsKnowEachShape) {
    Node& node = root.addChild("shapes");
    const auto& box = node.add<BoxCollider>(Vec2(2, 4));
    const auto& circle = node.add<CircleCollider>(1.f);
    const auto& capsule = node.add<CapsuleCollider>(Vec2(2, 4));
    const auto& polygon = node.add<PolygonCollider>(cup);
    // Each pair straddles an edge: the circle of radius 1 holds (0.7, 0.7), at distance 0.99, but
    // not (0.8, 0.8), at 1.13. The capsule's outside point would lie inside a box of that size,
    // and the polygon's lies in the hollow of the cup.
    const struct {
        const Collider& collider;
        Vec2 inside, outside;
    } cases[] = {{box, {0.9f, 1.9f}, {1.1f, 0}},
                 {circle, {0.7f, 0.7f}, {0.8f, 0.8f}},
                 {capsule, {0, 1.9f}, {0.9f, 1.9f}},
                 {polygon, {2.5f, 3}, {0, 3}}};
    for (const auto& [collider, inside, outside] : cases) {
        EXPECT_TRUE(collider.overlapPoint(inside)) << typeid(collider).name();
        EXPECT_FALSE(collider.overlapPoint(outside)) << typeid(collider).name();
    }
}

TEST_F(PhysicsTest, PointTestsAndBoundsFollowTheNodeWithoutAStep) {
    Node& parent = root.addChild("parent");
    auto& box = parent.addChild("box").add<BoxCollider>(Vec2(2, 1));
    box.offset = {1, 0};
    // Scaling makes the box 4 by 2 and its offset (2, 0); the quarter turn then puts its centre at
    // (10, 2). It covers x from 9 to 11 and y from 0 to 4.
    parent.setPosition({10, 0}).setRotation(90).setScale(2);
    EXPECT_TRUE(box.overlapPoint({10, 3.9f}));
    EXPECT_FALSE(box.overlapPoint({11.1f, 1}));
    EXPECT_LT(glm::distance(box.bounds().min, {9, 0}) + glm::distance(box.bounds().max, {11, 4}), 1e-4f);

    parent.setActive(false);
    EXPECT_FALSE(box.overlapPoint({10, 1}));
    parent.setActive(true).setScale(0);
    EXPECT_FALSE(box.overlapPoint({10, 1}));
}

TEST_F(PhysicsTest, BodiesWithoutCollidersFallTurnAndSlow) {
    Node& leaf = root.addChild("leaf");
    leaf.add<RigidBody>();
    Node& piece = root.addChild("piece");
    auto& body = piece.add<RigidBody>();
    body.gravityScale = 0.1f;
    body.angularDrag = 0;
    body.torque = -1;
    auto& dragged = root.addChild("dragged").add<RigidBody>();
    dragged.drag = 10;
    // One second of free fall covers half of gravity, about 4.9, and drag settles the fall at
    // gravity divided by the drag.
    run(1);
    EXPECT_NEAR(leaf.position().y, -4.9f, 0.3f);
    EXPECT_NEAR(piece.position().y, -0.49f, 0.03f);
    EXPECT_NEAR(piece.rotation(), glm::degrees(-0.5f), 2);
    EXPECT_NEAR(dragged.velocity.y, -RigidBody::gravity / 10, 0.02f);

    world.time.scale = 0;
    const Vec2 paused = leaf.position();
    run(0.2f);
    EXPECT_EQ(leaf.position(), paused);
}

TEST_F(PhysicsTest, ABallPassesATriggerAndComesToRestInsideAConcaveOutline) {
    Node& ground = root.addChild("cup");
    ground.add<PolygonCollider>(cup);
    const auto& groundHeard = ground.add<Recorder>();
    root.addChild("gate", {0, 5}).add<BoxCollider>(Vec2(4, 0.5f)).isTrigger = true;
    Node& ball = root.addChild("ball", {0, 7});
    // The body sits on the parent and the collider on a child, so the Recorder beside the body
    // hears contacts of a shape below it.
    ball.add<RigidBody>();
    ball.addChild("shape").add<CircleCollider>(0.5f);
    const auto& ballHeard = ball.add<Recorder>();
    run(2);
    // The floor at 1 plus the radius of 0.5 gives the height at rest. Each side gets the normal
    // that points towards itself: up for the ball, down for the ground.
    EXPECT_NEAR(ball.position().y, 1.5f, 0.03f);
    EXPECT_EQ(ballHeard.heard, "esxES");
    EXPECT_NEAR(ballHeard.normal.y, 1, 1e-3f);
    EXPECT_NEAR(groundHeard.normal.y, -1, 1e-3f);

    ball.setPosition({20, 0});
    run(0.1f);
    EXPECT_EQ(groundHeard.heard, "ESX");
}

TEST_F(PhysicsTest, DegenerateShapesAreHarmless) {
    const float nan = std::nanf("");
    root.addChild("floor").add<BoxCollider>(Vec2(50, 1));
    for (const float size : {0.f, -1.f, 1e-6f, 0.004f, 0.011f, 1.f, 1e9f, nan}) {
        for (const Vec2 scale : {Vec2(1), Vec2(0), Vec2(1, 0), Vec2(-1, 1e-4f)}) {
            Node& node = root.addChild("odd").setScale(scale).setRotation(30);
            node.add<RigidBody>().mass = size;
            node.add<BoxCollider>(Vec2(size)).offset = {900, 0};
            node.add<CircleCollider>(size);
            node.add<CapsuleCollider>(Vec2(size, 1));
            // The outlines are one whose edges cross, one with its points on a line and one with
            // no points.
            node.add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {size, size}, {size, 0}, {0, size}});
            node.add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}});
            node.add<PolygonCollider>();
            step(3);
            EXPECT_TRUE(std::isfinite(node.position().y));
            node.destroy();
        }
    }
}

TEST_F(PhysicsTest, BodiesAndCollidersMayGoWhileTheyTouch) {
    Node& floor = root.addChild("floor");
    floor.add<BoxCollider>(Vec2(10, 1));
    Node& crate = root.addChild("crate", {0, 1});
    crate.add<BoxCollider>();
    auto& body = crate.add<RigidBody>();
    run(0.2f);
    // The crate loses its body first, so it must stay at 1 even when the floor goes. With a new
    // body it falls below 0, past where the floor's top was, at 0.5.
    body.destroy();
    step();
    floor.destroy();
    run(0.2f);
    EXPECT_NEAR(crate.position().y, 1, 0.03f);
    crate.add<RigidBody>();
    run(0.5f);
    EXPECT_LT(crate.position().y, 0);
}

} // namespace
} // namespace spellbough
