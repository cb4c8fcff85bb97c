/*
 * Keeps one shared list of the sub-controllers and decides which of them gets a new finger.
 * Creation adds an entry and destruction removes it; in between, winnerFor picks by tag, hit test
 * and order, and handOver lets the chosen one fill in the touch's callbacks, which are then
 * guarded against its destruction.
 */
#include "toolkit/SubMultipleTouchController.h"

#include "engine/Engine.h"

namespace spellbough {

namespace {

struct Registry {
    std::vector<Handle<SubMultipleTouchController>> members;
};

void tieToLifeOf(Component& owner, std::function<void(Vec2)>& callback) {
    // An unset callback stays unset instead of becoming a wrapper around nothing, which would fail
    // when called.
    if (!callback) return;
    callback = [alive = Handle<Component>(owner), inner = std::move(callback)](Vec2 position) {
        if (alive) inner(position);
    };
}

} // namespace

std::vector<Handle<SubMultipleTouchController>>& SubMultipleTouchController::subTouchs() {
    return engine().shared<Registry>().members;
}

SubMultipleTouchController* SubMultipleTouchController::winnerFor(std::string_view touchTag, Vec2 screenPosition) {
    SubMultipleTouchController* winner = nullptr;
    // By index, since a hit test may create another sub-controller.
    for (std::size_t i = 0; i < subTouchs().size(); ++i) {
        SubMultipleTouchController* candidate = subTouchs()[i].get();
        if (!candidate || candidate->parentTag != touchTag || !candidate->isMatch(screenPosition)) continue;
        // Using >= lets a later entry replace an earlier one of equal order.
        if (!winner || candidate->order >= winner->order) winner = candidate;
    }
    return winner;
}

void SubMultipleTouchController::handOver(MultipleTouchController::Touch& touch) {
    if (!registerNewTouch) return;
    registerNewTouch(touch);
    // Must follow registerNewTouch, which sets the callbacks that are wrapped here.
    tieToLifeOf(*this, touch.onDragging);
    tieToLifeOf(*this, touch.onTouchEnd);
}

void SubMultipleTouchController::onCreate() {
    subTouchs().emplace_back(this);
}

void SubMultipleTouchController::onDestroy() {
    // Handles that have already gone null are swept out along with this one.
    std::erase_if(subTouchs(), [this](const auto& member) { return !member || member.get() == this; });
}

} // namespace spellbough
