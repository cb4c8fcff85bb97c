/*
 * Turns pointer movement over the foil into marks. Each frame onUpdate converts the pointer to a
 * world point, leaves a mark there if the foil is pressed and uncovered, and then decides about
 * the hint. The number of marks drives both the hint and the uncovering of the gift, and onEnable
 * resets it together with the marks.
 */
#include "menus/ScratchEfController.h"

#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"
#include "menus/DailyGiftController.h"

namespace spellbough {
namespace {

constexpr float hintDelay = 5;
/// A player who has made this many marks has understood.
constexpr int marksThatShowSkill = 3;
constexpr float samePoint = 0.00001f;

} // namespace

void ScratchEfController::onEnable() {
    for (const auto& mark : std::exchange(ListGo, {})) mark->setActive(false).destroy();
    count = 0;
    isPressed = false;
    isHintDecided = false;
    time = engine().time.now;
    hint->setActive(false);
}

void ScratchEfController::onUpdate(float) {
    const PointerState& pointer = engine().input.pointer();
    const Vec2 point = Camera::main()->screenToWorld(pointer.position);
    // Tested before isPressed is brought up to date, so marks begin in the frame after the press,
    // and the frame of the release can still leave one.
    if (isPressed && node().worldBounds().contains(point) && !isCoveredAt(pointer.position)) scratchAt(point);
    if (pointer.pressed) isPressed = true;
    if (!pointer.held) isPressed = false;
    offerHint();
}

// The dictionary can open over the card.
bool ScratchEfController::isCoveredAt(Vec2 screenPosition) const {
    const Node* topmost = engine().pointers().hitTest(screenPosition);
    // Anything on top that is not part of the card's own tree covers it. A point where nothing is
    // hit counts as uncovered.
    return topmost && !topmost->isBelow(currrent->node());
}

void ScratchEfController::scratchAt(Vec2 point) {
    const auto liesHere = [point](const auto& mark) { return glm::distance(mark->worldPosition(), point) < samePoint; };
    // A pointer held still adds nothing, so 20 marks take 20 different points.
    if (std::ranges::none_of(ListGo, liesHere)) placeMark(point);
    if (count >= marksThatShowSkill) hint->setActive(false);
    // From the twentieth mark on, this is called in every frame that scratches, not just once.
    if (count >= marksToUncover) currrent->setActiveGift();
}

void ScratchEfController::placeMark(Vec2 point) {
    // The first mark of an activation is silent.
    if (!ListGo.empty()) SoundController::playOnce(&SoundClips::scratch);
    ListGo.emplace_back(instantiate(maskPrefab, node()).setWorldPosition(point));
    ++count;
    scratched.emit(point);
}

void ScratchEfController::offerHint() {
    // The exchange is reached only once the delay has passed, so the hint is decided a single time
    // per activation.
    if (engine().time.now - time <= hintDelay || std::exchange(isHintDecided, true)) return;
    if (count > marksThatShowSkill || !StStorageLocal::GetBool(storedKeys::scratchHint)) return;
    // Used up only when the hint really appears. A player who scratched quickly this time can
    // still get it at a later activation.
    StStorageLocal::SetBool(storedKeys::scratchHint, false);
    hint->setActive(true);
}

} // namespace spellbough
