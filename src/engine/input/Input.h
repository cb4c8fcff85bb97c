#pragma once

#include "engine/Math.h"

#include <optional>
#include <vector>

namespace spellbough {

struct PointerState {
    Vec2 position{-1};
    Vec2 delta{0};
    /// Went down in this frame.
    bool pressed = false;
    /// Is down, the frame of the press included.
    bool held = false;
    /// Went up in this frame.
    bool released = false;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger in this frame. Positions are virtual pixels from the lower left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};

    bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
    PointerState state() const { return {position, delta, phase == TouchPhase::Began, !lifted(), lifted()}; }
};

/// One pointer in this frame: the mouse or a finger.
struct InputPointer {
    static constexpr int mouse = -1;
    /// A finger's id, or `mouse`.
    int id = mouse;
    PointerState state;
};

struct InputEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel };
    Kind kind = Kind::Move;
    Vec2 position{0};
    /// None for the mouse.
    std::optional<int> finger;
    float wheel = 0;
};

/// The mouse and the fingers as they stand in this frame. Events queue up and are let in so that even the quickest
/// tap shows as a frame with a press and a later frame with a release.
class Input {
public:
    /// The mouse's primary button, or the finger that went down while no other was this pointer.
    const PointerState& pointer() const { return pointer_; }
    /// The mouse while it is shown, and every finger shown, each on its own.
    const std::vector<InputPointer>& pointers() const { return pointers_; }
    /// The mouse alone.
    const PointerState& mouse() const { return mouse_; }
    const std::vector<Touch>& touches() const { return touches_; }
    /// Notches turned away from the player in this frame.
    float wheel() const { return wheel_; }

    void post(const InputEvent& event) { queue_.push_back(event); }
    void beginFrame();

    /// While set, pointer(), mouse() and touches() show no new press and only the interface answers one.
    /// For something modal, such as an advertisement, over components that read the input directly.
    bool interfaceOnly = false;

private:
    friend class PointerRouter;

    struct Devices {
        PointerState mouse;
        std::vector<Touch> touches;
    };

    bool admitMouse(const InputEvent& event);
    bool admitTouch(const InputEvent& event);
    void publish();

    std::vector<InputEvent> queue_;
    Devices devices_;
    PointerState pointer_;
    std::vector<InputPointer> pointers_;
    PointerState mouse_;
    std::vector<Touch> touches_;
    std::optional<int> primaryFinger_;
    float wheel_ = 0;
};

} // namespace spellbough
