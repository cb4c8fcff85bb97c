/*
 * Checks easing curves, tweens and the Animator by advancing a test world in fixed stretches of
 * time and comparing node properties, callback values and events with figures worked out by hand.
 * The tween tests look at what happens when two tweens share a property or run on different
 * clocks. The Animator tests follow its states through parameters, events, a reset and
 * reactivation.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using Animation = EngineTest;

TEST(Easing, EveryShapeRunsFromZeroToOneWithoutAJump) {
    for (int shape = static_cast<int>(Ease::InQuad); shape <= static_cast<int>(Ease::OutBounce); ++shape) {
        float last = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float value = eased(static_cast<Ease>(shape), static_cast<float>(i) / 1000);
            // Since last starts at 0, the first sample must itself lie near 0. After that, a step
            // of 0.001 in time may move the value by at most 0.02.
            ASSERT_NEAR(value, std::exchange(last, value), 0.02f) << "shape " << shape << " at " << i;
        }
    }
}

TEST_F(Animation, ADelayedTweenTakesOverFromWhereAnOlderOneHasGot) {
    Node& node = root.addChild("node");
    bool olderEnded = false;
    tween::move(node, {10, 10}, 1).ease(Ease::Linear).then([&] { olderEnded = true; });
    // Both tweens want x. At 0.5 s the older one has reached 5, and the newer takes x from there
    // to 0, while the older still brings y to 10 and calls its ending.
    tween::moveX(node, 0, 0.25f).ease(Ease::Linear).delay(0.5f);
    run(0.5f);
    EXPECT_NEAR(node.position().x, 5, 0.01f);
    run(0.5f);
    EXPECT_EQ(node.position(), Vec2(0, 10));
    EXPECT_TRUE(olderEnded);
}

TEST_F(Animation, ValueTweensLoopKeepSpeedAndIgnoreTheTimeScaleWhenAsked) {
    float swinging = -1;
    float paced = -1;
    tween::value(canvas, 0, 4, 1, [&](float value) { swinging = value; }).loop(Tween::Loop::PingPong, 2).realTime();
    tween::value(canvas, 10, 30, 99, [&](float value) { paced = value; }).speed(20);
    // Half speed tells the clocks apart. After 1.25 real seconds the first tween has gone up to 4
    // and a quarter of the way back, to 3. The second covers 20 units at 20 a second, whatever its
    // duration of 99, and after 0.625 game seconds stands at 10 + 12.5 = 22.5.
    world.time.scale = 0.5f;
    run(1.25f);
    EXPECT_NEAR(swinging, 3, 0.01f);
    EXPECT_NEAR(paced, 22.5f, 0.01f);
    run(2);
    EXPECT_EQ(swinging, 0);
    EXPECT_EQ(paced, 30);
}

TEST_F(Animation, AStateRaisesItsEventsLeadsOnAndLeavesNoTraceInTheNext) {
    Node& body = root.addChild("body");
    Node& arm = body.addChild("arm", {5, 0});
    auto& animator = body.add<Animator>();
    animator.add("wave", Clip().x("arm", {{0, 1}, {1, 3}}).event(0, "first").event(1, "last").then("idle"));
    animator.add("idle", Clip().alpha("", {{0, 0.5f}}).event(0.5f, "beat").loop());
    animator.when("waving", 1, "wave");
    std::vector<std::string> events;
    animator.onEvent.connect([&](const std::string& name) { events.push_back(name); });

    animator.setBool("waving", true);
    // Clip positions are offsets from where the node rests: 5 + 1 = 6, applied as soon as the
    // parameter is set.
    EXPECT_EQ(arm.position().x, 6);
    // The wave ends at 1 s, then idle beats at 1.5 s and 2 s. Idle has no track for the arm, so
    // the arm must return to its rest at 5.
    run(2.2f);
    EXPECT_THAT(events, testing::ElementsAre("first", "last", "beat", "beat"));
    EXPECT_EQ(arm.position().x, 5);
    EXPECT_EQ(body.alpha, 0.5f);

    animator.reset();
    EXPECT_EQ(body.alpha, 1);
    EXPECT_FALSE(animator.getBool("waving"));
}

TEST_F(Animation, AStateAskedOfAnInactiveNodeWinsOverTheDefaultOnce) {
    Node& node = root.addChild("node").setActive(false);
    auto& animator = node.add<Animator>();
    animator.add("Show", Clip().alpha("", {{0, 0}, {1, 1}})).add("Hide", Clip().alpha("", {{0, 1}, {1, 0}}));
    animator.defaultState = "Show";
    // The request is made before the animator has ever been active. It has to outlast the first
    // activation, but the second one starts from the default again.
    animator.play("Hide");
    node.setActive(true);
    step(2);
    EXPECT_EQ(animator.state(), "Hide");
    node.setActive(false).setActive(true);
    EXPECT_EQ(animator.state(), "Show");
}

} // namespace
} // namespace spellbough
