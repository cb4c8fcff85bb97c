#include "core/SaveNotice.h"

#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/PointerRouter.h"

#include <algorithm>

namespace spellbough {
namespace {

constexpr float fadeSeconds = 0.3f;
/// How far it rises into place.
constexpr float rise = 40;
/// Where the card and the badge may go: from the bottom strip up, one step at a time, the badge at the sides, the
/// right one first.
constexpr float badgeMargin = 28;
constexpr float badgeStep = 130;

/// While the controls move, as a popup comes in or a list coasts, it looks again this often.
constexpr float lookAgainSeconds = 0.4f;

bool overlapsAny(const Node& node, const std::vector<Rect>& places) {
    const Rect area = screenBounds(node);
    return std::ranges::any_of(places, [&](const Rect& place) { return !place.intersection(area).empty(); });
}

bool samePlaces(const std::vector<Rect>& one, const std::vector<Rect>& other) {
    constexpr float nearEnough = 1;
    return std::ranges::equal(one, other, [](const Rect& a, const Rect& b) {
        return glm::all(glm::lessThanEqual(glm::abs(a.min - b.min), Vec2(nearEnough))) &&
               glm::all(glm::lessThanEqual(glm::abs(a.max - b.max), Vec2(nearEnough)));
    });
}

} // namespace

std::string SaveNotice::reasonFor(Store::Refusal refusal) {
    switch (refusal) {
    case Store::Refusal::diskFull: return "The disk is full. Free some space to keep it.";
    case Store::Refusal::cannotWrite: return "The save cannot be written to.";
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
        seen = refusal;
        return;
    }
    if (!shown || refusal != seen) show(refusal);
    seen = refusal;
    const float elapsed = engine().time.realDelta;
    secondsLeft -= elapsed;
    if (!shrunk && secondsLeft <= 0) shrink();
    if (const std::uint64_t changes = PointerTarget::changes(); changes != changesSeen) {
        changesSeen = changes;
        secondsToLook = 0;
    }
    if (secondsToLook < 0) return;
    secondsToLook -= elapsed;
    if (secondsToLook <= 0) look();
}

void SaveNotice::look() {
    std::swap(controls, controlsBefore);
    engine().pointers().reachableButtons(controls);
    secondsToLook = samePlaces(controls, controlsBefore) ? -1 : lookAgainSeconds;
    // Shrinking finds the screen's words and places the badge itself.
    if (!shrunk && coversAControl(*card) && !placeCard()) return shrink();
    if (shrunk) {
        findTexts();
        if (coversAControl(*badge) || coversAText(*badge)) placeBadge();
    }
}

void SaveNotice::findTexts() {
    constexpr float faintestVisible = 0.05f;
    texts.clear();
    drawn.collect(DrawOrder::Of::Graphics);
    for (const DrawOrder::Pass& pass : drawn.passes()) {
        for (const DrawOrder::Item& item : drawn.items(pass)) {
            if (item.alpha < faintestVisible || !item.node->get<Text>() || item.node == notice.get() ||
                item.node->isBelow(*notice))
                continue;
            texts.push_back(screenBounds(*item.node));
        }
    }
}

bool SaveNotice::coversAControl(const Node& node) const {
    return overlapsAny(node, controls);
}

bool SaveNotice::coversAText(const Node& node) const {
    return overlapsAny(node, texts);
}

void SaveNotice::show(Store::Refusal refusal) {
    reason->text = reasonFor(refusal);
    secondsLeft = shownSeconds;
    if (std::exchange(shown, true)) return;
    shrunk = false;
    // What was found while it was away may have moved since.
    controls.clear();
    secondsToLook = 0;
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
    findTexts();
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
    const float side = screen.x / 2 - badge->size().x / 2 - badgeMargin;
    // Clear of the screen's words as well where it can be, so that it cuts none short.
    for (const bool clearOfWords : {true, false}) {
        for (float height = 0; height < screen.y; height += badgeStep) {
            for (const float x : {side, -side}) {
                badge->setPosition({x, height});
                if (!coversAControl(*badge) && (!clearOfWords || !coversAText(*badge))) return;
            }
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
