/*
 * Animates a button's scale: a click swells it and then settles it at 1, and an exit enlarges it
 * while its image fades.
 */
#include "toolkit/ButtonClick.h"

#include "engine/anim/Tween.h"
#include "engine/render/Image.h"

namespace spellbough {

namespace {

constexpr float bounceScale = 1.15f;
constexpr float swellTime = 0.15f;
constexpr float settleTime = 0.05f;
constexpr float exitScale = 2;
constexpr float exitTime = 0.35f;

} // namespace

void ButtonClick::_OnClick() {
    // The button may be destroyed during the swell, so the callback checks a handle first.
    tween::scale(node(), bounceScale, swellTime).ease(Ease::OutQuad).then([self = Handle<ButtonClick>(this)] {
        if (self) self->OnComplete();
    });
}

void ButtonClick::OnComplete() {
    tween::scale(node(), 1, settleTime).ease(Ease::Linear);
}

void ButtonClick::_OnBack() {
    tween::scale(node(), exitScale, exitTime).ease(Ease::OutQuad);
    // Lasts as long as the growth, so both end together.
    if (auto* image = node().get<Image>()) tween::fade(*image, 0, exitTime);
}

} // namespace spellbough
