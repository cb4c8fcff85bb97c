/*
 * Drives the engine by hand, one fixed frame at a time. Each pointer event is posted first and
 * then given a frame of its own, so clicks and drags are built from whole frames: a drag of 10
 * moves takes 12.
 */
#include "support/EngineTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

namespace spellbough {
namespace {

constexpr float frameTime = 1.f / 60;

Node& furnish(Node& root) {
    Camera::addMain(root);
    return Canvas::addTo(root, "Canvas", 100);
}

} // namespace

EngineTest::EngineTest() : world(platform), root(world.root()), canvas(furnish(root)) {}

void EngineTest::step(int frameCount) {
    for (int i = 0; i < frameCount; ++i) {
        platform.clock.advance(frameTime);
        world.step(frameTime);
    }
}

void EngineTest::run(float duration) {
    // Rounds to the nearest frame, since truncating could lose one when the float quotient falls
    // just under a whole number.
    step(static_cast<int>(std::lround(duration / frameTime)));
}

void EngineTest::down(Vec2 position, std::optional<int> finger) {
    world.input.post({InputEvent::Kind::Down, pointers_[finger] = position, finger});
    step();
}

void EngineTest::move(Vec2 position, std::optional<int> finger) {
    world.input.post({InputEvent::Kind::Move, pointers_[finger] = position, finger});
    step();
}

void EngineTest::up(std::optional<int> finger) {
    // A release carries no position of its own, so it reuses the last one stored for this finger.
    world.input.post({InputEvent::Kind::Up, pointers_[finger], finger});
    step();
}

void EngineTest::click(const Node& node) {
    down(screenBounds(node).center());
    up();
}

void EngineTest::drag(Vec2 from, Vec2 to, int frameCount) {
    down(from);
    for (int i = 1; i <= frameCount; ++i)
        move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frameCount)));
    up();
}

} // namespace spellbough
