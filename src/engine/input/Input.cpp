#include "engine/input/Input.h"

#include <utility>

namespace spellbough {

void Input::beginFrame() {
    devices_.mouse = {.position = devices_.mouse.position, .held = devices_.mouse.held};
    std::erase_if(devices_.touches, [](const Touch& touch) { return touch.lifted(); });
    for (Touch& touch : devices_.touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    wheel_ = 0;

    auto next = queue_.begin();
    while (next != queue_.end() && (next->finger ? admitTouch(*next) : admitMouse(*next))) ++next;
    queue_.erase(queue_.begin(), next);
    publish();
}

// The admit functions answer false for an event that has to wait for the next frame: a frame shows one of a press,
// a movement and a release, so that none of them hides another.

bool Input::admitMouse(const InputEvent& event) {
    PointerState& state = devices_.mouse;
    if (state.pressed || state.released) return false;
    switch (event.kind) {
    case InputEvent::Kind::Wheel: wheel_ += event.wheel; return true;
    case InputEvent::Kind::Move: state.delta += event.position - state.position; break;
    case InputEvent::Kind::Down:
        state.pressed = !std::exchange(state.held, true);
        state.delta = Vec2(0);
        break;
    case InputEvent::Kind::Up:
    case InputEvent::Kind::Cancel:
        if (state.held && state.delta != Vec2(0)) return false;
        state.released = std::exchange(state.held, false);
        break;
    }
    state.position = event.position;
    return true;
}

bool Input::admitTouch(const InputEvent& event) {
    const auto touch = std::ranges::find(devices_.touches, event.finger, &Touch::fingerId);
    if (touch == devices_.touches.end()) {
        if (event.kind == InputEvent::Kind::Down) {
            devices_.touches.push_back({event.finger.value_or(0), TouchPhase::Began, event.position});
        }
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->lifted()) return false;
    if (event.kind == InputEvent::Kind::Up || event.kind == InputEvent::Kind::Cancel) {
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = event.kind == InputEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    } else {
        touch->phase = TouchPhase::Moved;
    }
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

void Input::publish() {
    // A press that the game was not shown stays hidden until it ends; one that it saw is always seen to end.
    const bool mouseShown = mouse_.held || (devices_.mouse.pressed && !interfaceOnly);
    mouse_ = mouseShown ? devices_.mouse : PointerState{devices_.mouse.position, devices_.mouse.delta};

    std::erase_if(touches_, [](const Touch& touch) { return touch.lifted(); });
    for (const Touch& touch : devices_.touches) {
        if (const auto shown = std::ranges::find(touches_, touch.fingerId, &Touch::fingerId); shown != touches_.end()) {
            *shown = touch;
        } else if (touch.phase == TouchPhase::Began && !interfaceOnly) {
            // A finger that rests on the screen does not keep the next press from being the pointer.
            if (!primaryFinger_ && !mouseShown) primaryFinger_ = touch.fingerId;
            touches_.push_back(touch);
        }
    }
    pointers_.clear();
    if (mouseShown) pointers_.push_back({InputPointer::mouse, mouse_});
    for (const Touch& touch : touches_) pointers_.push_back({touch.fingerId, touch.state()});

    if (const auto first = std::ranges::find(touches_, primaryFinger_, &Touch::fingerId); first != touches_.end()) {
        pointer_ = first->state();
        if (first->lifted()) primaryFinger_.reset();
    } else if (mouseShown || mouse_.delta != Vec2(0)) {
        pointer_ = mouse_;
    } else {
        pointer_ = {pointer_.position};
    }
}

} // namespace spellbough
