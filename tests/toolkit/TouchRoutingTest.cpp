/*
 * Checks how simulated fingers travel through a router to the object that should own them, and how
 * two fingers steer the camera. A router on one node offers new fingers to claimers on other
 * nodes, and the chosen claimer's callbacks append letters to a string. One string comparison thus
 * covers which callbacks ran, how often and in what order. The pinch tests at the end need no
 * router, since the zoom sits on the main camera's own node.
 */
#include "support/EngineTest.h"
#include "toolkit/CameraClamp.h"
#include "toolkit/CameraDragZoom.h"
#include "toolkit/MultipleObjectTouchBehaviour.h"
#include "toolkit/Near.h"
#include "toolkit/PriorityTouchRouter.h"
#include "toolkit/SingleObjectDrag.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

/// Writes what its fingers do as letters: start, drag, end.
struct Claimer : SubMultipleTouchController {
    std::string& heard;
    // Leaves out the start callback only. Drag and end are still set, so their letters would show
    // if a finger without a start were followed any further.
    bool refuses = false;

    Claimer(std::string& log, int priority, std::string tag) : heard(log) {
        order = priority;
        parentTag = std::move(tag);
        registerNewTouch = [this](MultipleTouchController::Touch& finger) {
            if (!refuses) finger.onTouchStart = [this](Vec2) { heard += 's'; };
            finger.onDragging = [this](Vec2) { heard += 'd'; };
            finger.onTouchEnd = [this](Vec2) { heard += 'e'; };
        };
    }
    bool isMatch(Vec2 screenPosition) override { return screenPosition.x < 500; }
};

class TouchRoutingTest : public EngineTest {
protected:
    Claimer& claimer(std::string& log, int order = 0, std::string tag = "game") {
        return root.addChild("claimer").add<Claimer>(log, order, std::move(tag));
    }
    std::string heard;
};

TEST(MultipleTouchControllerTest, AFingerRestartsFreezesAndMayEndItself) {
    MultipleTouchController tracker;
    std::string heard;
    tracker.registerNewTouch = [&](MultipleTouchController::Touch& finger) {
        finger.onTouchStart = [&](Vec2) { heard += 's'; };
        finger.onTouchEnd = [&](Vec2) { heard += 'e'; };
        finger.onDragging = [&](Vec2 position) {
            // Ends the finger from inside its own drag callback, so 'e' is logged before 'd' and
            // the callback must outlive the touch until it returns.
            tracker._touchEnd(finger.fingerID, position);
            heard += 'd';
        };
    };
    tracker.touchUpdate(TouchPhase::Began, 1, {1, 1});
    // A second Began for a finger already down ends the running touch and starts a new one, giving
    // "ses" so far.
    tracker.touchUpdate(TouchPhase::Began, 1, {2, 2});
    tracker.touches.at(0)->freezing = true;
    tracker.touchUpdate(TouchPhase::Moved, 1, {3, 3});
    EXPECT_EQ(tracker.touches.at(0)->lastPosition, Vec2(2));
    tracker.touches.at(0)->freezing = false;
    tracker.touchUpdate(TouchPhase::Moved, 1, {4, 4});
    tracker.touchUpdate(TouchPhase::Canceled, 1, {4, 4});
    EXPECT_EQ(heard, "sesed");
    EXPECT_TRUE(tracker.touches.empty());
}

TEST_F(TouchRoutingTest, TheHighestOrderWinsAndOfEqualsTheLatest) {
    root.addChild("router").add<MultipleObjectTouchLateUpdateBehaviour>("game");
    std::string others;
    claimer(others, 3);
    Claimer& winner = claimer(heard, 3);
    claimer(others, 1);
    // Order 9 would beat the others, but the tag differs from the router's "game" in its first
    // letter, so this one must stay silent.
    claimer(others, 9, "Game");
    const auto swipe = [this](Vec2 from) {
        down(from, 0);
        // This lies beyond the x limit in isMatch, yet the drag is still heard: only the place
        // where the finger went down decides.
        move({700, 700}, 0);
        up(0);
    };
    swipe({100, 100});
    swipe({600, 100});
    winner.refuses = true;
    swipe({100, 100});
    EXPECT_EQ(heard, "sde");
    EXPECT_EQ(others, "");
}

TEST_F(TouchRoutingTest, APauseHoldsBackStartsAndDragsButNotEnds) {
    root.addChild("router").add<MultipleObjectTouchLateUpdateBehaviour>("game");
    claimer(heard);
    for (const std::optional<int> finger : {std::optional<int>(), std::optional(0)}) {
        heard.clear();
        down({100, 100}, finger);
        world.time.scale = 0;
        move({200, 200}, finger);
        up(finger);
        down({100, 100}, finger);
        // The finger that went down during the pause gets no late start, so its move and its end
        // stay silent too.
        world.time.scale = 1;
        move({200, 200}, finger);
        up(finger);
        step();
        EXPECT_EQ(heard, "se");
    }
}

TEST_F(TouchRoutingTest, TheFixedStepRouterSeesAFrameOnceForEachOfItsSteps) {
    root.addChild("router").add<MultipleObjectTouchFixedUpdateBehaviour>("game");
    claimer(heard);
    world.input.post({InputEvent::Kind::Down, {100, 100}, 0});
    // Two whole fixed steps fit into this frame and both see the same Down: the first logs 's',
    // the second restarts the finger with "es". Half a step is carried over.
    world.step(2.5f * Time::fixedStep);
    EXPECT_EQ(heard, "ses");
    world.input.post({InputEvent::Kind::Move, {200, 100}, 0});
    // With 0.6 of a step saved up no fixed step runs, so the router never sees this frame's Move
    // and no 'd' appears later.
    world.step(0.1f * Time::fixedStep);
    EXPECT_EQ(heard, "ses");
    world.input.post({InputEvent::Kind::Up, {200, 100}, 0});
    world.step(Time::fixedStep);
    EXPECT_EQ(heard, "sese");
}

TEST_F(TouchRoutingTest, ASecondFingerEndsTheOwnersGesture) {
    root.addChild("router").add<MultipleObjectTouchBehaviour>("game");
    claimer(heard);
    down({100, 100}, 0);
    move({110, 100}, 0);
    // The second finger ends the owner's gesture at once, and finger 0 stays unheard even after
    // finger 1 has lifted.
    down({200, 200}, 1);
    move({120, 100}, 0);
    up(1);
    move({130, 100}, 0);
    up(0);
    EXPECT_EQ(heard, "sde");
    down({100, 100}, 1);
    up(1);
    EXPECT_EQ(heard, "sdese");
}

TEST_F(TouchRoutingTest, ADestroyedClaimerHearsNoMoreOfItsFinger) {
    root.addChild("router").add<MultipleObjectTouchBehaviour>("game");
    Claimer& doomed = claimer(heard);
    down({100, 100});
    doomed.node().destroy();
    step();
    move({200, 200});
    up();
    EXPECT_EQ(heard, "s");
    EXPECT_TRUE(SubMultipleTouchController::subTouchs().empty());
}

TEST_F(TouchRoutingTest, AnObjectIsDraggedOnlyByItsCollider) {
    root.addChild("router").add<MultipleObjectTouchLateUpdateBehaviour>();
    Node& crate = root.addChild("crate");
    crate.add<BoxCollider>();
    crate.add<SingleObjectDrag>();
    const Camera& camera = *Camera::main();
    drag(camera.worldToScreen({1, 1}), camera.worldToScreen({2, 2}));
    EXPECT_EQ(crate.position(), Vec2(0));
    drag(camera.worldToScreen({0.2f, 0}), camera.worldToScreen({2, 3}));
    // The expected place is the finger's own world point. Had the crate kept the 0.2 between its
    // centre and the grab, it would stand at 1.8.
    EXPECT_TRUE(near(crate.position(), {2, 3}));
}

class PinchTest : public EngineTest {
protected:
    Camera& camera = *Camera::main();
    CameraDragZoom& zoom = camera.node().add<CameraDragZoom>();
};

TEST_F(PinchTest, TwoFingersZoomAboutThePointBetweenThemAndOneDoesNothing) {
    camera.orthographicSize = 10;
    const Vec2 held = camera.screenToWorld({350, 500});
    down({300, 500}, 0);
    down({400, 500}, 1);
    // The fingers go from 100 to 200 apart, so the size halves from 10 to 5, and the world point
    // once midway at 350 must now lie under the new midpoint, 400.
    move({500, 500}, 1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
    EXPECT_TRUE(near(camera.screenToWorld({400, 500}), held));

    move({1000, 1900}, 1);
    EXPECT_EQ(camera.orthographicSize, zoom.minCameraSize);
    // Both fingers now share one point. A distance of zero must end at the upper limit, not in an
    // infinite size.
    move({300, 500}, 1);
    EXPECT_EQ(camera.orthographicSize, zoom.maxCameraSize);
    up(1);
    const Rect view = camera.visibleWorld();
    move({100, 100}, 0);
    EXPECT_EQ(camera.visibleWorld(), view);
}

TEST_F(PinchTest, TheViewIsPushedIntoTheMarkedAreaLowerLeftFirst) {
    Node& clamp = root.addChild("clamp");
    clamp.addChild("corner", {20, -20});
    clamp.addChild("corner", {-1, 4});
    clamp.add<CameraClamp>();
    step();
    // Both pairs of points are the same, so the call asks for no pan or zoom and only the clamp
    // can move the view, by one correction a call.
    const auto holdStill = [this] { zoom.setCameraFitScreenPosition(camera, {0, 0}, {9, 0}, {0, 0}, {9, 0}, 1); };
    holdStill();
    EXPECT_NEAR(camera.visibleWorld().min.x, -1, 1e-4f);
    EXPECT_NEAR(camera.visibleWorld().max.y, 5, 1e-4f);
    holdStill();
    EXPECT_NEAR(camera.visibleWorld().max.y, 4, 1e-4f);
}

} // namespace
} // namespace spellbough
