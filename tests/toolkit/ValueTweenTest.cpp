/*
 * Runs tweens frame by frame and records the values they hand out, so that the tests can check
 * first and last values, their number and their order. Tweens live on a node and advance with the
 * world's steps, in game time, real time or fixed steps. The plain counter at the end needs no
 * world.
 */
#include "support/EngineTest.h"
#include "toolkit/FloatCountTo.h"
#include "toolkit/TweenActionFixedUpdate.h"
#include "toolkit/TweenActionTree.h"
#include "toolkit/TweenNumber.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using testing::ElementsAre;

class ValueTweenTest : public EngineTest {
protected:
    Node& node = root.addChild("node");
    std::vector<float> values;
    std::function<void(float)> record = [this](float value) { values.push_back(value); };
};

TEST_F(ValueTweenTest, RunsFromExactStartToExactEndAndRemovesItself) {
    const Handle<TweenActionTree> tween = TweenActionTree::addTweenAction(node, record, {0, 10}, 0.99f);
    tween->onStart = [this] { record(-1); };
    tween->onFinish = [this] { record(11); };
    EXPECT_TRUE(values.empty());
    run(1.2f);
    // One start marker, 61 values and one finish marker. At 60 frames a second 0.99 seconds end
    // within the sixtieth frame after the first value, and that overshoot must still give exactly
    // 10.
    ASSERT_EQ(values.size(), 63U);
    EXPECT_EQ(std::ranges::adjacent_find(values, std::greater_equal()), values.end());
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(values[61], 10);
    EXPECT_FALSE(tween);
}

TEST_F(ValueTweenTest, ACurveMayOvershootAndRealTimeRunsThroughAPause) {
    world.time.scale = 0;
    TweenActionTree::addTweenAction(node, record, {3, 4}, 0);
    run(0.2f);
    EXPECT_THAT(values, ElementsAre(3));
    // The curve peaks at 2, which maps to 20, and its last key is 0, yet the tween must finish on
    // 10: the end value does not come from the curve.
    TweenActionTree::addTweenAction(node, record, {0, 10}, 0.5f, Curve{{0, 0}, {0.5f, 2}, {1, 0}})
        .ignoreTimeScale(true);
    run(0.6f);
    EXPECT_GT(std::ranges::max(values), 19);
    EXPECT_EQ(values.back(), 10);
}

TEST_F(ValueTweenTest, RemovalSilencesItAtOnceEvenFromItsOwnCallback) {
    TweenActionTree::addTweenAction(node, record, {5, 6}, 1).destroy();
    auto& tween = TweenActionTree::addTweenAction(node, {}, {0, 1}, 0);
    tween.action = [&](float value) {
        record(value);
        if (value == 1) tween.destroy();
    };
    tween.onFinish = [this] { record(99); };
    step(3);
    EXPECT_THAT(values, ElementsAre(0, 1));
}

TEST_F(ValueTweenTest, TheFixedVariantEndsOnceInAFrameOfManySteps) {
    TweenActionFixedUpdate::addTweenAction(node, record, {0, 5}, 2.5f * Time::fixedStep);
    // The value gains 2 a step, so the third would reach 6 and is held at 5. The steps left in
    // this frame must add nothing.
    world.step(Time::longestFrame);
    EXPECT_THAT(values, ElementsAre(0, testing::FloatEq(2), testing::FloatEq(4), 5));
}

TEST_F(ValueTweenTest, ANumberGlidesOnFromWhereItIsAndLandsExactly) {
    auto& number = TweenNumber::tweenNumber(node, 1);
    number.onParamChanged = record;
    number.setValueTo(7, 0);
    step();
    // A change that takes no time is made without a report. The 12 below, halfway from 7 to 17,
    // proves that it did happen.
    EXPECT_TRUE(values.empty());
    number.setValueTo(17, 1);
    step(30);
    EXPECT_NEAR(number.param, 12, 0.01f);
    number.setValueTo(0.1f, 0.11f);
    step(30);
    EXPECT_EQ(values.size(), 37U);
    EXPECT_EQ(values.back(), 0.1f);
}

TEST(FloatCountToTest, FiresOnceOnReachingOrPassingItsTarget) {
    for (const auto& [from, firingValue] : {std::pair{5.f, -0.5f}, {-5.f, 0.f}, {0.f, 3.f}}) {
        FloatCountTo counter(from, 0);
        int fired = 0;
        counter.onValueReached = [&] { ++fired; };
        // Halfway must not fire. A start of 0 is skipped because half of it is the target itself.
        if (from != 0) counter.setCurrentValue(from / 2);
        EXPECT_EQ(fired, 0);
        counter.setCurrentValue(firingValue);
        // Brings the value back but does not arm the callback again, so the second arrival stays
        // silent.
        counter.reset();
        EXPECT_EQ(counter.currentValue(), from);
        counter.setCurrentValue(firingValue);
        EXPECT_EQ(fired, 1);
    }
}

} // namespace
} // namespace spellbough
