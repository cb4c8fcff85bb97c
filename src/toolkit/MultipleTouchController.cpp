#include "toolkit/MultipleTouchController.h"

namespace spellbough {

void MultipleTouchController::touchUpdate(TouchPhase phase, int fingerId, Vec2 screenPosition) {
    switch (phase) {
    case TouchPhase::Began: _registerNewTouch(fingerId, screenPosition); break;
    case TouchPhase::Moved: _dragging(fingerId, screenPosition); break;
    case TouchPhase::Stationary: break;
    default: _touchEnd(fingerId, screenPosition);
    }
}

void MultipleTouchController::_registerNewTouch(int ID, Vec2 screenPosition) {
    _touchEnd(ID, screenPosition);
    const auto touch = std::make_shared<Touch>(Touch{.fingerID = ID, .lastPosition = screenPosition});
    touches.push_back(touch);
    if (registerNewTouch) registerNewTouch(*touch);
    if (touch->onTouchStart) {
        touch->onTouchStart(screenPosition);
    } else {
        std::erase(touches, touch);
    }
}

void MultipleTouchController::_dragging(int ID, Vec2 screenPosition) {
    const auto touch = find(ID);
    if (!touch || touch->freezing) return;
    if (touch->onDragging) touch->onDragging(screenPosition);
    touch->lastPosition = screenPosition;
}

void MultipleTouchController::_touchEnd(int ID, Vec2 screenPosition) {
    const auto touch = find(ID);
    if (!touch) return;
    std::erase(touches, touch);
    if (touch->onTouchEnd) touch->onTouchEnd(screenPosition);
    touch->lastPosition = screenPosition;
}

std::shared_ptr<MultipleTouchController::Touch> MultipleTouchController::find(int ID) const {
    const auto found = std::ranges::find(touches, ID, &Touch::fingerID);
    return found == touches.end() ? nullptr : *found;
}

} // namespace spellbough
