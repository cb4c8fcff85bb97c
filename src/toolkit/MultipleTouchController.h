#pragma once

#include "engine/input/Input.h"

#include <functional>
#include <memory>

namespace spellbough {

/// Keeps a record for each finger that is down, and turns touch phases into that finger's start, drag and end.
/// Positions are virtual pixels from the lower left.
class MultipleTouchController {
public:
    static constexpr int mouseFinger = -1;

    /// One finger. It stays where it is until its end callback has returned, so its callbacks may refer to it.
    struct Touch {
        /// While set, drags are ignored.
        bool freezing = false;
        int fingerID = mouseFinger;
        /// Setting this claims the finger; one that nobody claims is dropped.
        std::function<void(Vec2)> onTouchStart;
        std::function<void(Vec2)> onDragging;
        std::function<void(Vec2)> onTouchEnd;
        /// Updated after each callback, which so still sees the position before.
        Vec2 lastPosition{0};
    };

    /// Shared, so that a callback can end its own finger.
    std::vector<std::shared_ptr<Touch>> touches;
    /// Is offered each new finger.
    std::function<void(Touch&)> registerNewTouch;

    void touchUpdate(const spellbough::Touch& touch) { touchUpdate(touch.phase, touch.fingerId, touch.position); }
    void touchUpdate(TouchPhase phase, int fingerId, Vec2 screenPosition);

    void _registerNewTouch(int ID, Vec2 screenPosition);
    void _dragging(int ID, Vec2 screenPosition);
    void _touchEnd(int ID, Vec2 screenPosition);

private:
    std::shared_ptr<Touch> find(int ID) const;
};

} // namespace spellbough
