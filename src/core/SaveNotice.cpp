#include "core/SaveNotice.h"

#include "engine/Engine.h"
#include "engine/anim/Tween.h"

namespace spellbough {
namespace {

constexpr float fadeSeconds = 0.3f;
/// How far it rises into place.
constexpr float rise = 40;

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
}

void SaveNotice::onLateUpdate(float) {
    const Store::Refusal refusal = engine().store().refusal();
    const bool sceneChanged = engine().scenes.current() != scene;
    scene = engine().scenes.current();
    if (refusal == Store::Refusal::none) {
        if (shown) hide();
    } else if (refusal != seen || sceneChanged) {
        show(refusal);
    } else if (shown && (secondsLeft -= engine().time.realDelta) <= 0) {
        hide();
    }
    seen = refusal;
}

void SaveNotice::show(Store::Refusal refusal) {
    reason->text = reasonFor(refusal);
    secondsLeft = shownSeconds;
    if (std::exchange(shown, true)) return;
    // Timed in real time, since an advertisement pauses the game.
    notice->setActive(true).setPosition(restPosition - Vec2{0, rise}).alpha = 0;
    tween::fade(*notice, 1, fadeSeconds).realTime();
    tween::move(*notice, restPosition, fadeSeconds).ease(Ease::OutBack).realTime();
}

void SaveNotice::hide() {
    shown = false;
    tween::fade(*notice, 0, fadeSeconds).realTime().then([this] {
        if (!shown) notice->setActive(false);
    });
}

} // namespace spellbough
