#include "toolkit/MultipleTouchBehaviour.h"

#include "engine/Engine.h"

namespace spellbough {

bool TouchFeeder::isTouchable() const {
    return ignoreTimeScale || engine().time.scale > 0;
}

void TouchFeeder::feed() {
    const Input& input = engine().input;
    if (input.touches().empty()) return feedMouse(input.mouse());
    for (const Touch& touch : input.touches()) {
        if (touch.lifted() || isTouchable()) multiTouchController.touchUpdate(touch);
    }
}

void TouchFeeder::feedMouse(const PointerState& mouse) {
    constexpr int finger = MultipleTouchController::mouseFinger;
    if (mouse.released) multiTouchController._touchEnd(finger, mouse.position);
    if (!isTouchable()) return;
    if (mouse.pressed) {
        multiTouchController._registerNewTouch(finger, mouse.position);
        lastMousePosition = mouse.position;
    } else if (mouse.held && mouse.position != lastMousePosition) {
        multiTouchController._dragging(finger, mouse.position);
    }
}

} // namespace spellbough
