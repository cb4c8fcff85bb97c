#include "core/SaveNotice.h"

#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Button.h"

namespace spellbough {
namespace {

constexpr float fadeSeconds = 0.3f;
/// How far it rises into place.
constexpr float rise = 40;
/// Where the card and the badge may go: from the bottom strip up, one step at a time, the badge at the sides, the
/// right one first.
constexpr float badgeInset = 70;
constexpr float badgeStep = 130;

bool coversAControl(const Node& node) {
    const Rect area = screenBounds(node);
    for (const Button* button : engine().findAll<Button>()) {
        if (button->isUsable() && !screenBounds(button->node()).intersection(area).empty()) return true;
    }
    return false;
}

} // namespace

std::string SaveNotice::reasonFor(Store::Refusal refusal) {
    switch (refusal) {
    case Store::Refusal::diskFull: return "The disk is full. Free some space to keep it.";
    case Store::Refusal::cannotWrite: return "The save folder cannot be written to.";
    case Store::Refusal::none: break;
    }
    return {};
}

void SaveNotice::onStart() {
    restPosition = notice->position();
    notice->alpha = 0;
    notice->setActive(false);
    badge->setActive(false);
}

void SaveNotice::onLateUpdate(float) {
    const Store::Refusal refusal = engine().store().refusal();
    if (refusal == Store::Refusal::none) {
        if (shown) hide();
    } else if (!shown || refusal != seen) {
        show(refusal);
    } else if (!shrunk && ((secondsLeft -= engine().time.realDelta) <= 0 || (coversAControl(*card) && !placeCard()))) {
        shrink();
    } else if (shrunk && coversAControl(*badge)) {
        placeBadge();
    }
    seen = refusal;
}

void SaveNotice::show(Store::Refusal refusal) {
    reason->text = reasonFor(refusal);
    secondsLeft = shownSeconds;
    if (std::exchange(shown, true)) return;
    shrunk = false;
    card->setActive(true).setPosition({0, 0});
    badge->setActive(false);
    // Timed in real time, since an advertisement pauses the game.
    notice->setActive(true).setPosition(restPosition - Vec2{0, rise}).alpha = 0;
    tween::fade(*notice, 1, fadeSeconds).realTime();
    tween::move(*notice, restPosition, fadeSeconds).ease(Ease::OutBack).realTime();
}

void SaveNotice::shrink() {
    shrunk = true;
    card->setActive(false);
    badge->setActive(true);
    placeBadge();
}

bool SaveNotice::placeCard() {
    const Vec2 screen = engine().screenSize();
    // No higher than the lower third, where it would hide what the screen is about.
    for (float height = 0; height < screen.y / 3; height += badgeStep) {
        card->setPosition({0, height});
        if (!coversAControl(*card)) return true;
    }
    card->setPosition({0, 0});
    return false;
}

void SaveNotice::placeBadge() {
    notice->setPosition(restPosition);
    const Vec2 screen = engine().screenSize();
    const float side = screen.x / 2 - badgeInset;
    for (float height = 0; height < screen.y; height += badgeStep) {
        for (const float x : {side, -side}) {
            badge->setPosition({x, height});
            if (!coversAControl(*badge)) return;
        }
    }
    // Nowhere is free: out of the way in the corner, where the screens keep their least used controls.
    badge->setPosition({side, 0});
}

void SaveNotice::hide() {
    shown = false;
    tween::fade(*notice, 0, fadeSeconds).realTime().then([this] {
        if (!shown) notice->setActive(false);
    });
}

} // namespace spellbough
