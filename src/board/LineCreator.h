#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Makes the swipe line, starts a swipe when a tile is pressed, and keeps the pause between swipes.
class LineCreator : public Component {
public:
    static inline Handle<LineCreator> instance;

    /// Carries LineDrawer.
    Template line;
    /// Of the last press, in pixels.
    Vec2 mousePosition{0};
    Handle<Node> Line;
    /// What a press on the wheel reaches while nothing covers it.
    Handle<Node> wheel;
    /// A press has started a swipe that is not judged yet.
    bool isEnibleLine = false;
    /// The game time of the start, the last release or the last nudge.
    double timeRunAnimation = 0;

    /// The short pause after a release is over.
    bool isGateOpen() const;
    /// Something that catches presses lies over the wheel at this point of the screen.
    bool isCovered(Vec2 point) const;
    /// A swipe on the wheel would be taken, now or as soon as the pause is over.
    bool canSwipe() const;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate(float dt) override;
};

} // namespace spellbough
