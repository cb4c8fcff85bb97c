/*
 * Tests the toolkit's collider fitters, contact callbacks and shared particle emitters inside a
 * running engine. The filter is first checked alone, case by case, and then again through real
 * contacts of a falling ball. Callbacks record what they hear as text, so that a single comparison
 * covers both which events came and in what order.
 */
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "toolkit/ColliderFitter.h"
#include "toolkit/CollisionCallback2D.h"
#include "toolkit/ComponentCallbackFunction.h"
#include "toolkit/EmitParticle.h"
#include "toolkit/ParticleEmittableController.h"
#include "toolkit/TriggerCallback2D.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using ContactsTest = EngineTest;

TEST_F(ContactsTest, FittersAddTheirCollidersAndFollowTheRectangle) {
    Node& node = canvas.addChild("node", {0, 0}, {10, 20}).setPivot(anchor::bottomLeft);
    const auto& box = *node.add<BoxColliderFitter>().boxCollider;
    const auto& capsule = *node.add<CapsuleColliderFitter>().capsuleCollider;
    const auto& circle = *node.add<CircleColliderFitter>().boxCollider;
    EXPECT_EQ(capsule.direction, CapsuleCollider::Direction::Vertical);
    // No frame is run after this, so the fitters must react to the resize itself. The references
    // were taken before it, so the same colliders have to change. With the pivot at the lower left
    // the new rectangle is centred on (150, 50); the circle's radius is half the shorter side, and
    // the capsule turns to lie along the longer one.
    node.setSize({300, 100});
    EXPECT_EQ(Rect::around(box.offset, box.size), node.rect());
    EXPECT_EQ(Rect::around(capsule.offset, capsule.size), node.rect());
    EXPECT_EQ(capsule.direction, CapsuleCollider::Direction::Horizontal);
    EXPECT_EQ(circle.radius, 50);
    EXPECT_EQ(circle.offset, Vec2(150, 50));
}

TEST_F(ContactsTest, TheFilterGoesByTagsAndNodes) {
    Node& parent = root.addChild("parent");
    parent.tag = "P";
    Node& child = parent.addChild("child");
    const auto& collider = child.add<BoxCollider>();
    const struct {
        const char* what;
        std::string tag;
        std::vector<std::string> ignoreTags, acceptTags;
        std::vector<Handle<Node>> ignoreNodes, acceptNodes;
        // A filled ignore list decides alone: "C" passes although only "B" is accepted, and "A"
        // fails although it is accepted too. Without one, a match in either accept list is enough,
        // as the accepted node shows with a tag that does not match. A blank tag matches nothing,
        // even an equal entry. `parents` makes the parent's tag and node count as well.
        bool parents, passes;
    } cases[] = {{"no lists", "", {}, {}, {}, {}, false, true},
                 {"parent's tag unseen", "", {}, {"P"}, {}, {}, false, false},
                 {"parent's tag seen", "", {}, {"P"}, {}, {}, true, true},
                 {"ignoring overrides accepting", "C", {"A"}, {"B"}, {}, {}, false, true},
                 {"ignored tag", "A", {"A"}, {"A"}, {}, {}, false, false},
                 {"ignored parent", "", {}, {}, {parent}, {}, true, false},
                 {"accepted node", "", {}, {"B"}, {}, {child}, false, true},
                 {"blank tag", "  ", {}, {"  "}, {}, {}, false, false}};
    for (const auto& c : cases) {
        ColliderCallbackInterface filter;
        child.tag = c.tag;
        filter.ignoreTags = c.ignoreTags;
        filter.acceptTags = c.acceptTags;
        filter.ignoreTransforms = c.ignoreNodes;
        filter.acceptTransforms = c.acceptNodes;
        filter.affectToParent = c.parents;
        EXPECT_EQ(ComponentCallbackFunction::isInvokable(filter, collider), c.passes) << c.what;
    }
}

TEST_F(ContactsTest, CallbacksHearOfRealContactsThatPassTheirFilter) {
    // The heights set the order of events: the ball starts at 1 and falls through two triggers
    // before it lands on the floor, the only solid one.
    for (const auto& [name, y] : {std::pair{"ignored", -1.f}, {"gate", -3.f}, {"floor", -6.f}}) {
        Node& node = root.addChild(name, {0, y});
        node.tag = name;
        node.add<BoxCollider>().isTrigger = node.name != "floor";
    }
    Node& ball = root.addChild("ball", {0, 1});
    ball.add<CircleCollider>();
    ball.add<RigidBody>();
    std::vector<std::string> heard;
    const auto hear = [&heard](std::string what) {
        // Stay events repeat for as long as a contact lasts, so a run of equal entries is kept as
        // one.
        if (heard.empty() || heard.back() != what) heard.push_back(std::move(what));
    };
    auto& trigger = ball.add<TriggerCallback2D>();
    // Without this filter the list would begin with "ball in ignored".
    trigger.ignoreTags = {"ignored"};
    trigger.onTriggerEnter.connect([&](Node& own, Collider& other) { hear(own.name + " in " + other.node().name); });
    trigger.onTriggerStay.connect([&](Node&, Collider&) { hear("inside"); });
    trigger.onTriggerExit.connect([&](Node&, Collider&) { hear("out"); });
    auto& collision = ball.add<CollisionCallback2D>();
    collision.onCollisionEnter.connect([&](Node&, const Collision& hit) { hear("on " + hit.collider.node().name); });
    collision.onCollisionStay.connect([&](Node&, const Collision& hit) {
        hear("resting");
        // Switching the floor off under the resting ball is what brings about the exit event.
        hit.collider.node().setActive(false);
    });
    collision.onCollisionExit.connect([&](Node& own, const Collision&) {
        hear("off");
        // Also checks that a node can be destroyed from within its own callback.
        own.destroy();
    });
    run(2);
    EXPECT_THAT(heard, testing::ElementsAre("ball in gate", "inside", "out", "on floor", "resting", "off"));
}

TEST_F(ContactsTest, EmittersShareOneInstanceInEachScene) {
    const Template sparks{"sparks", [](Node& node) { node.add<ParticleEmitter>(); }};
    const auto emitIn = [&sparks](Node& scene, int count) {
        auto& emitter = scene.addChild("source").add<EmitParticle>();
        emitter.particleSystem = sparks;
        emitter.emitNumber = count;
    };
    // The two sources under `root` feed one instance, 3 + 4 = 7 particles, while the persistent
    // root counts as a scene of its own and gets a second instance with 2.
    emitIn(root, 3);
    emitIn(root, 4);
    emitIn(world.persistentRoot(), 2);
    step(2);
    const auto& instances = ParticleEmittableController::particleEmittables();
    ASSERT_EQ(instances.size(), 2U);
    EXPECT_EQ(instances[0]->currentParticle->particleCount(), 7);
    EXPECT_EQ(instances[1]->currentParticle->particleCount(), 2);
    // Once it has emitted, the component is gone but the node that held it stays.
    EXPECT_TRUE(world.findAll<EmitParticle>().empty());
    EXPECT_TRUE(root.find("source"));
}

} // namespace
} // namespace spellbough
