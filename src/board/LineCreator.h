#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Makes the swipe line, and keeps the pause between swipes and the other times when no swipe may start.
class LineCreator : public Component {
public:
    static inline Handle<LineCreator> instance;

    /// Carries LineDrawer.
    Template line;
    /// Where the swipe in progress, or the last one, began, in pixels.
    Vec2 mousePosition{0};
    Handle<Node> Line;
    /// What a press on the wheel reaches while nothing covers it.
    Handle<Node> wheel;
    /// A press has started a swipe that is not judged yet.
    bool isEnibleLine = false;
    /// The game time of the start, the last release or the last nudge.
    double timeRunAnimation = 0;

    /// The short pause after a release is over. A press within it starts its swipe when it is.
    bool isGateOpen() const;
    /// The tiles have come in and stand where they are drawn at rest.
    bool haveTilesLanded() const;
    /// Something that catches presses lies over the wheel at this point of the screen.
    bool isCovered(Vec2 point) const;
    /// A swipe on the wheel would be taken, now or as soon as the pause is over.
    bool canSwipe() const;

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace spellbough
