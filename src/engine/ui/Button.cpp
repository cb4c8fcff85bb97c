/*
 * Turns pointer signals into a press animation on `face` and an `activated` signal. The
 * constructor connects the listeners, and both the animation and the activation check
 * `interactable` when the event arrives.
 */
#include "engine/ui/Button.h"

#include "engine/anim/Tween.h"

namespace spellbough {
namespace {

constexpr float pressedScale = 0.92f;

} // namespace

Button::Button() {
    pressed.connect([this](const PointerEvent&) { showPressed(interactable); });
    released.connect([this](const PointerEvent&) { showPressed(false); });
    clicked.connect([this](const PointerEvent&) {
        if (interactable) activated.emit();
    });
}

void Button::onDisable() {
    PointerTarget::onDisable();
    // Restores a face caught mid-press or mid-tween; one at full scale needs no tween.
    if (face && face->scale() != Vec2(1)) showPressed(false);
}

void Button::showPressed(bool down) {
    if (!face) return;
    if (down) {
        tween::scale(*face, pressedScale, 0.06f).realTime();
    } else {
        tween::scale(*face, 1, 0.2f).ease(Ease::OutBack).realTime();
    }
}

} // namespace spellbough
