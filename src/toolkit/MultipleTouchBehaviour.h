#pragma once

#include "engine/scene/Node.h"
#include "toolkit/MultipleTouchController.h"

namespace spellbough {

/// Feeds a finger tracker from the input. The mouse is a finger while no real one is down. While the game is paused
/// fingers neither begin nor drag, but they do end. The three classes below differ only in when they feed.
class TouchFeeder : public Component {
public:
    bool ignoreTimeScale = false;
    MultipleTouchController multiTouchController;
    /// Where the mouse button went down.
    Vec2 lastMousePosition{0};

protected:
    TouchFeeder() = default;
    void feed();

private:
    bool isTouchable() const;
    void feedMouse(const PointerState& mouse);
};

class MultipleTouchBehaviour : public TouchFeeder {
protected:
    MultipleTouchBehaviour() = default;
    void onUpdate(float /*dt*/) override { feed(); }
};

/// Sees a frame's input once for each fixed step of that frame, which may be twice or not at all.
class MultipleTouchFixedUpdateBehaviour : public TouchFeeder {
protected:
    MultipleTouchFixedUpdateBehaviour() = default;
    void onFixedUpdate(float /*step*/) override { feed(); }
};

class MultipleTouchLateUpdateBehaviour : public TouchFeeder {
protected:
    MultipleTouchLateUpdateBehaviour() = default;
    void onLateUpdate(float /*dt*/) override { feed(); }
};

} // namespace spellbough
