/*
 * Decides when the wheel takes a swipe, from the level's state, the entrance animation and what
 * lies over the tiles. The timed pause is a separate check, since canSwipe leaves it out.
 */
#include "board/LineCreator.h"

#include "board/GameController.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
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
    // Counts like a release, so the first swipe also waits a quarter of a second.
    timeRunAnimation = engine().time.now;
}

bool LineCreator::isGateOpen() const {
    return engine().time.now - timeRunAnimation >= pauseBetweenSwipes;
}

bool LineCreator::haveTilesLanded() const {
    const Handle<Node>& tiles = GameController::instance->ParentKeyWord;
    const Animator* entrance = tiles ? tiles->get<Animator>() : nullptr;
    // Tiles without an Animator, or no tile parent at all, count as landed.
    return !entrance || (entrance->state() == "Show" && entrance->isFinished());
}

bool LineCreator::isCovered(Vec2 point) const {
    const Node* top = engine().pointers().hitTest(point);
    return top && top != wheel.get();
}

bool LineCreator::canSwipe() const {
    const GameController& level = *GameController::instance;
    // One covered tile is enough to refuse the swipe.
    return isInPlay(level) && haveTilesLanded() && std::ranges::none_of(level.ListKeyWord, [this](const auto& tile) {
               return isCovered(tile->screenPosition());
           });
}

} // namespace spellbough
