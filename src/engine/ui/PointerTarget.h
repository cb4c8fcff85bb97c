#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

namespace spellbough {

/// Positions are virtual pixels from the lower left.
struct PointerEvent {
    static constexpr int mouse = -1;

    int pointerId = mouse;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};
    /// The position and the press position in the world, through the receiver's camera.
    Vec2 world{0};
    Vec2 pressWorld{0};
    float wheel = 0;
};

/// Makes its node's rectangle catch the pointer. Only the topmost such node under the pointer hears of a press, so one
/// with no listeners, or a disabled one, simply swallows presses.
/// Drags and the wheel go to the nearest node from there upward that listens to them; a drag that begins takes the
/// press away and no click follows.
class PointerTarget : public Component {
public:
    Signal<const PointerEvent&> entered;
    Signal<const PointerEvent&> exited;
    Signal<const PointerEvent&> pressed;
    Signal<const PointerEvent&> released;
    Signal<const PointerEvent&> clicked;
    Signal<const PointerEvent&> dragBegan;
    Signal<const PointerEvent&> dragged;
    Signal<const PointerEvent&> dragEnded;
    Signal<const PointerEvent&> scrolled;

    /// Counts the moments at which what a press would reach may have changed: a target starting or stopping, a card
    /// that takes or drops its presses, and a pointer let go, which ends a drag. A watcher compares it with what it saw
    /// last, rather than walk the scene.
    static std::uint64_t changes() { return changeCount; }
    static void noteChange() { ++changeCount; }

protected:
    // A subclass that overrides these calls them too.
    void onEnable() override { noteChange(); }
    void onDisable() override { noteChange(); }

private:
    static inline std::uint64_t changeCount = 0;
};

} // namespace spellbough
