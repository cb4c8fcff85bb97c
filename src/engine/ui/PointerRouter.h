#pragma once

#include "engine/input/Input.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/PointerTarget.h"

namespace spellbough {

/// Turns the mouse and the fingers into the events of PointerTargets.
class PointerRouter {
public:
    /// Virtual pixels that a pointer travels before its press becomes a drag.
    static constexpr float dragThreshold = 24;

    /// The node that a press at this screen position would reach, if any. This tells a press on the interface from
    /// one on the world.
    Node* hitTest(Vec2 screenPosition);
    /// Fills `found` with the screen rectangles of the buttons that a press would reach now, somewhere near their
    /// middle. It keeps its room from one call to the next.
    void reachableButtons(std::vector<Rect>& found);

    void route(const Input& input);

private:
    struct Pointer {
        int id = PointerEvent::mouse;
        Vec2 pressPosition{0};
        Handle<Node> hovered;
        Handle<Node> pressed;
        Handle<Node> dragged;
    };

    void route(Pointer& pointer, const PointerState& state, bool canceled);
    /// In the order last collected.
    Node* hitCollected(Vec2 screenPosition) const;

    Pointer mouse_;
    std::vector<Pointer> fingers_;
    DrawOrder order_;
};

} // namespace spellbough
