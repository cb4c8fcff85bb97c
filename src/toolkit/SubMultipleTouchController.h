#pragma once

#include "engine/scene/Node.h"
#include "toolkit/MultipleTouchController.h"

namespace spellbough {

/// Something that takes fingers from the routers whose `touchTag` is its `parentTag`. It is registered from its
/// creation to its destruction, also while disabled or inactive, and a router no longer calls back once it is gone.
class SubMultipleTouchController : public Component {
public:
    /// Among those that want a finger the highest wins, and of equals the one registered last.
    int order = 0;
    std::string parentTag;
    /// Claims the finger by setting its `onTouchStart`, or refuses it by not doing so.
    std::function<void(MultipleTouchController::Touch&)> registerNewTouch;

    /// Whether it wants a finger that starts here.
    virtual bool isMatch(Vec2 screenPosition) = 0;

    /// In order of registration.
    static std::vector<Handle<SubMultipleTouchController>>& subTouchs();
    /// Who gets a finger that starts here; null when nobody wants it.
    static SubMultipleTouchController* winnerFor(std::string_view touchTag, Vec2 screenPosition);
    /// Offers the finger to `registerNewTouch`.
    void handOver(MultipleTouchController::Touch& touch);

    /// A subclass that overrides these calls them first.
    void onCreate() override;
    void onDestroy() override;
};

} // namespace spellbough
