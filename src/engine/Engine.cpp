/*
 * Runs one game world and fixes the order of work within a frame. The constructor registers the
 * object that engine() returns, and the destructor withdraws it last. step moves the clocks first,
 * then takes web answers and input, runs the updates, and leaves destruction and scene changes to
 * the end.
 */
#include "engine/Engine.h"

#include "engine/anim/TweenPlayer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/platform/Web.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

#include <stdexcept>

namespace spellbough {
namespace {

Engine* currentEngine = nullptr;

} // namespace

Engine& engine() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

Vec2 virtualScreenFor(Vec2 windowSize) {
    const Vec2 ratio = referenceScreen / windowSize;
    // The larger ratio keeps both sides at or above the reference. A 1536 x 2048 window has ratios
    // 0.703 and 0.9375, and so becomes 1440 x 1920.
    return glm::round(windowSize * std::max(ratio.x, ratio.y));
}

Engine::Engine(Platform platform, Vec2 screenSize)
    : platform_(platform), screenSize_(screenSize), cosmeticRandom_(std::make_unique<Random>(1)),
      tweens_(std::make_unique<TweenPlayer>()), pointers_(std::make_unique<PointerRouter>()),
      scheduler_(std::make_unique<Scheduler>()) {
    // Throwing here skips the destructor, so the engine already running stays registered.
    if (currentEngine) throw std::logic_error("an engine is running already");
    currentEngine = this;
}

Engine::~Engine() {
    // Components go first and shared state last, each while engine() still answers.
    scheduler_->dropEverything();
    tweens_.reset();
    // The map is emptied before its objects die, so a destructor that calls shared() never meets a
    // half-cleared map.
    std::exchange(shared_, {}).clear();
    currentEngine = nullptr;
}

Node& Engine::root() const {
    return scheduler_->root;
}

Node& Engine::persistentRoot() const {
    return scheduler_->persistentRoot;
}

void Engine::wire(const std::function<void()>& build) {
    scheduler_->wire(build);
}

void Engine::setApplicationPaused(bool paused) {
    for (Component* component : findAll<Component>()) {
        if (component->isRunning()) component->onApplicationPause(paused);
    }
}

void Engine::step(float realSeconds) {
    ++time.frame;
    // A stall of 3 seconds counts as 0.1, and a negative time as 0.
    time.realDelta = std::clamp(realSeconds, 0.f, Time::longestFrame);
    time.delta = time.realDelta * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;

    web().poll();
    input.beginFrame();
    scheduler_->runStarts();
    pointers_->route(input);
    scheduler_->runStarts();

    // Time left over is carried to the next frame. From no debt, a delta of 0.05 runs two steps of
    // 0.02 and leaves 0.01, which makes stepShare 0.5.
    for (fixedDebt_ += time.delta; fixedDebt_ >= Time::fixedStep; fixedDebt_ -= Time::fixedStep) {
        scheduler_->runFixedUpdates(Time::fixedStep);
    }
    PhysicsWorld::current().stepShare = fixedDebt_ / Time::fixedStep;
    scheduler_->runUpdates(time.delta);
    scheduler_->runSequences();
    tweens_->advance(time.delta, time.realDelta);
    scheduler_->runStarts();
    scheduler_->runLateUpdates(time.delta);

    scheduler_->destroyDoomed();
    scenes.finishFrame();
    scheduler_->runStarts();
    Canvas::fitAll();
    store().retryWhenDue(time.realNow);
}

} // namespace spellbough
