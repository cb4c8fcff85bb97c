#pragma once

#include "toolkit/MultipleTouchBehaviour.h"
#include "toolkit/SubMultipleTouchController.h"

namespace spellbough {

/// Hands every new finger, itself and not a proxy, to the sub-controller that wins it.
template <class Feeder>
class PriorityTouchRouter : public Feeder {
public:
    explicit PriorityTouchRouter(std::string tag = {}) : touchTag(std::move(tag)) {
        this->multiTouchController.registerNewTouch = [this](MultipleTouchController::Touch& finger) {
            auto* winner = SubMultipleTouchController::winnerFor(touchTag, finger.lastPosition);
            if (winner) winner->handOver(finger);
        };
    }

    std::string touchTag;
};

using MultipleObjectTouchFixedUpdateBehaviour = PriorityTouchRouter<MultipleTouchFixedUpdateBehaviour>;
using MultipleObjectTouchLateUpdateBehaviour = PriorityTouchRouter<MultipleTouchLateUpdateBehaviour>;

} // namespace spellbough
