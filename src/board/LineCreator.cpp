#include "board/LineCreator.h"

#include "board/GameController.h"
#include "board/LineDrawer.h"
#include "engine/Engine.h"
#include "engine/ui/PointerRouter.h"

namespace spellbough {

namespace {

constexpr double pauseBetweenSwipes = 0.25;

bool isInPlay(const GameController& level) {
    return level.isEnbleSlideLine() && !level.isCheckWin && !level.isLeaving;
}

} // namespace

void LineCreator::onCreate() {
    if (!instance) instance = this;
}

void LineCreator::onStart() {
    Line = instantiate(line, node());
    timeRunAnimation = engine().time.now;
}

void LineCreator::onUpdate(float /*dt*/) {
    const PointerState& pointer = engine().input.pointer();
    if (!pointer.pressed || !isInPlay(*GameController::instance) || !isGateOpen()) return;
    mousePosition = pointer.position;
    if (!isEnibleLine) isEnibleLine = Line->get<LineDrawer>()->selectTileAt(mousePosition);
}

bool LineCreator::isGateOpen() const {
    return engine().time.now - timeRunAnimation >= pauseBetweenSwipes;
}

bool LineCreator::isCovered(Vec2 point) const {
    const Node* top = engine().pointers().hitTest(point);
    return top && top != wheel.get();
}

bool LineCreator::canSwipe() const {
    const GameController& level = *GameController::instance;
    return isInPlay(level) && std::ranges::none_of(level.ListKeyWord, [this](const auto& tile) {
               return isCovered(tile->screenPosition());
           });
}

} // namespace spellbough
