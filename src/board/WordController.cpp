/*
 * Draws a letter tile, lights it up while it is selected, and glides it to NewPosition on a swap.
 */
#include "board/WordController.h"

#include "board/BoardLinks.h"
#include "board/LetterGrid.h"
#include "engine/anim/Tween.h"
#include "engine/render/DrawOrder.h"

namespace spellbough {

void WordController::onStart() {
    text->text = nameOf(currentCode);
    text->color = colorText;
}

Vec2 WordController::screenPosition() const {
    return viewOf(node())(node().worldPosition());
}

float WordController::screenHitRadius() const {
    // Transformed as a direction, so the node's scale counts but its position does not.
    return glm::length((viewOf(node()) * node().world()).direction({hitRadius, 0}));
}

void WordController::select(int place) {
    const BoardTheme& theme = BoardLinks::instance->theme;
    isClick = true;
    indexClick = place;
    selection->color = theme.ColorMain;
    selection->node().setActive(true);
    text->color = theme.ColorKeyPress;
}

void WordController::deselect() {
    isClick = false;
    indexClick = 0;
    selection->node().setActive(false);
    text->color = colorText;
}

void WordController::RunSwap(float time) {
    // Has to come before start, or it would end the new move too.
    stopAll();
    start(Swapnew(time));
}

Sequence WordController::Swapnew(float time) {
    // NewPosition is read a frame later, so it may still be set after RunSwap returns.
    co_await nextFrame();
    tween::move(node(), NewPosition, time).ease(Ease::InOutCubic);
}

} // namespace spellbough
