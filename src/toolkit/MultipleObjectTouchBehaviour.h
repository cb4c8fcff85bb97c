#pragma once

#include "toolkit/MultipleTouchBehaviour.h"

namespace spellbough {

/// Routes one finger at a time to the sub-controller that wins it. Only a finger that goes down alone is routed, and
/// it is ended as soon as it moves while another is down, which leaves two-finger gestures to the camera.
class MultipleObjectTouchBehaviour : public MultipleTouchBehaviour {
public:
    explicit MultipleObjectTouchBehaviour(std::string tag = {});

    std::string touchTag;
    /// Fingers that are down.
    int count = 0;
    /// The finger that was routed, until it lifts.
    MultipleTouchController::Touch* currentTouch = nullptr;

private:
    void accept(MultipleTouchController::Touch& finger);
    void routeThroughProxy(MultipleTouchController::Touch& finger);
};

} // namespace spellbough
