#include "toolkit/MultipleObjectTouchBehaviour.h"

#include "toolkit/SubMultipleTouchController.h"

namespace spellbough {

namespace {

/// Stands for a finger before its claimer, so that it can be ended while the real one is still down.
struct Proxy {
    MultipleTouchController::Touch touch;
    bool attached = true;

    void end(Vec2 position) {
        if (std::exchange(attached, false) && touch.onTouchEnd) touch.onTouchEnd(position);
    }
};

} // namespace

MultipleObjectTouchBehaviour::MultipleObjectTouchBehaviour(std::string tag) : touchTag(std::move(tag)) {
    multiTouchController.registerNewTouch = [this](auto& finger) { accept(finger); };
}

void MultipleObjectTouchBehaviour::accept(MultipleTouchController::Touch& finger) {
    // Every finger is claimed, routed or not, so that its end is heard and counted.
    finger.onTouchStart = [](Vec2) {};
    finger.onTouchEnd = [this](Vec2) { --count; };
    if (!currentTouch && count == 0) routeThroughProxy(finger);
    ++count;
}

void MultipleObjectTouchBehaviour::routeThroughProxy(MultipleTouchController::Touch& finger) {
    auto* winner = SubMultipleTouchController::winnerFor(touchTag, finger.lastPosition);
    if (!winner) return;
    const auto proxy =
        std::make_shared<Proxy>(Proxy{{.fingerID = finger.fingerID, .lastPosition = finger.lastPosition}});
    winner->handOver(proxy->touch);

    finger.onTouchStart = [proxy](Vec2 position) {
        if (proxy->touch.onTouchStart) proxy->touch.onTouchStart(position);
    };
    finger.onDragging = [this, proxy](Vec2 position) {
        if (count > 1) proxy->end(position);
        if (proxy->attached && proxy->touch.onDragging) proxy->touch.onDragging(position);
    };
    finger.onTouchEnd = [this, proxy](Vec2 position) {
        proxy->end(position);
        currentTouch = nullptr;
        --count;
    };
    currentTouch = &finger;
}

} // namespace spellbough
