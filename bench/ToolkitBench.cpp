#include "Frames.h"
#include "support/TestPlatform.h"
#include "toolkit/CameraDragZoom.h"
#include "toolkit/MultipleObjectTouchBehaviour.h"
#include "toolkit/PriorityTouchRouter.h"
#include "toolkit/TweenActionTree.h"
#include "toolkit/TweenNumber.h"

namespace spellbough {
namespace {

constexpr float frameTime = 1.f / 60;
/// Longer than any run, so that every tween is still under way when the frames are timed.
constexpr float endless = 1e9f;

/// Wants every finger and follows it.
struct Follower : SubMultipleTouchController {
    int drags = 0;

    explicit Follower(std::string tag) {
        parentTag = std::move(tag);
        registerNewTouch = [this](MultipleTouchController::Touch& finger) {
            finger.onTouchStart = [](Vec2) {};
            finger.onDragging = [this](Vec2) { ++drags; };
        };
    }
    bool isMatch(Vec2 /*screenPosition*/) override { return true; }
};

/// Two fingers that pinch to and fro on every frame, seen by a router of each kind and by a zooming camera, while
/// `range(0)` value tweens and as many gliding numbers run.
void fingersAndTweens(benchmark::State& state) {
    TestPlatform platform;
    Window window({.offscreen = true});
    Engine world(platform);
    Camera& camera = Camera::addMain(world.root());
    camera.node().add<CameraDragZoom>();
    world.root().addChild("by order").add<MultipleObjectTouchLateUpdateBehaviour>("order");
    world.root().addChild("by owner").add<MultipleObjectTouchBehaviour>("owner");
    std::vector<Follower*> followers;
    for (const char* tag : {"order", "order", "owner"})
        followers.push_back(&world.root().addChild("follower").add<Follower>(tag));

    float sum = 0;
    const auto add = [&sum](float value) { sum += value; };
    const Curve overshoot{{0, 0}, {0.5f, 1.2f}, {1, 1}};
    for (int i = 0; i < state.range(0); ++i) {
        Node& node = world.root().addChild("tweened");
        TweenActionTree::addTweenAction(node, add, {0, 1}, endless, i % 2 ? std::optional(overshoot) : std::nullopt)
            .ignoreTimeScale(i % 3 == 0);
        auto& number = TweenNumber::tweenNumber(node, 0);
        number.onParamChanged = add;
        number.setValueTo(1, endless);
    }

    world.input.post({InputEvent::Kind::Down, {400, 900}, 0});
    world.input.post({InputEvent::Kind::Down, {600, 900}, 1});
    int frame = 0;
    measureFrames(state, window, [&] {
        const float spread = (++frame % 2 ? 100.f : 120.f);
        world.input.post({InputEvent::Kind::Move, {500 - spread, 900}, 0});
        world.input.post({InputEvent::Kind::Move, {500 + spread, 900}, 1});
        platform.clock.advance(frameTime);
        world.step(frameTime);
    });
    benchmark::DoNotOptimize(sum);
    // Proof that the fingers were routed and pinched: drags heard in a frame, and the camera's last size.
    const auto frames = static_cast<double>(frame);
    state.counters["dragsPerFrame"] = static_cast<double>(followers[1]->drags) / frames;
    state.counters["cameraSize"] = camera.orthographicSize;
}
BENCHMARK(fingersAndTweens)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spellbough
