#pragma once

#include "engine/ui/PointerTarget.h"

namespace spellbough {

/// A clipped window on a larger child, moved by dragging, flinging and the mouse wheel, with a soft stop at its ends.
/// Content smaller than the window rests at its top left. A drag across its axis goes to a scroll view around it.
class ScrollView : public PointerTarget {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis along = Axis::Vertical);

    Axis axis;
    /// A direct child.
    Handle<Node> content;
    bool inertia = true;
    /// When false the content may rest anywhere.
    bool bounded = true;
    /// Of the content along the axis, in canvas units a second.
    float velocity = 0;

    /// How far the content is scrolled from its top or left end, in canvas units.
    float offset() const;
    float maxOffset() const;
    /// Jumps there, kept within the ends.
    void scrollTo(float newOffset);
    bool isDragging() const { return dragging_; }

private:
    void onCreate() override { node().clipsChildren = true; }
    void onDisable() override;
    void onLateUpdate(float dt) override;
    void setOffset(float newOffset);
    float alongAxis(const PointerEvent& event) const;

    float dragStart_ = 0;
    float lastOffset_ = 0;
    bool dragging_ = false;
};

} // namespace spellbough
