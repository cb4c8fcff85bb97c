#include "toolkit/PopupMotion.h"

#include "engine/anim/Tween.h"

#include <vector>

namespace spellbough {

namespace {

Tween& timed(Tween& tween, MotionTime time) {
    return time == MotionTime::Real ? tween.realTime() : tween;
}

/// Gives a card its presses back once everything on it that is coming in has come in, unless they have been dropped
/// meanwhile.
class PressesOnceIn final : public Component {
public:
    void hold(float seconds, MotionTime time) {
        node().blocksPointer = false;
        std::erase_if(comingIn, [](const Handle<Tween>& tween) { return !tween; });
        comingIn.push_back(timed(tween::value(*this, 0, 1, seconds, [](float) {}), time).then([this] {
            if (--pending == 0) node().blocksPointer = true;
        }));
        ++pending;
    }
    void drop() {
        for (const Handle<Tween>& tween : std::exchange(comingIn, {})) {
            if (tween) tween->cancel();
        }
        pending = 0;
        node().blocksPointer = false;
    }

private:
    std::vector<Handle<Tween>> comingIn;
    int pending = 0;
};

} // namespace

void takePressesOnceIn(Node& card, float seconds, MotionTime time) {
    card.ensure<PressesOnceIn>().hold(seconds, time);
}

void dropPresses(Node& card) {
    if (auto* const holding = card.get<PressesOnceIn>()) return holding->drop();
    card.blocksPointer = false;
}

void growIn(Node& node, float seconds, float fromScale) {
    node.alpha = 0;
    node.setScale(fromScale).setActive(true);
    tween::fade(node, 1, seconds);
    tween::scale(node, 1, seconds).ease(Ease::OutBack);
}

void shrinkOut(Node& node, float seconds, float toScale, Ease shrinking, MotionTime time) {
    timed(tween::fade(node, 0, seconds), time);
    timed(tween::scale(node, toScale, seconds).ease(shrinking), time);
}

void openPopup(Node& popup, float seconds, float fromScale) {
    Node& dim = popup.setActive(true).child(0);
    dim.alpha = 0;
    tween::fade(dim, 1, seconds);
    Node& card = popup.child(1);
    growIn(card, seconds, fromScale);
    takePressesOnceIn(card, seconds);
}

void closePopup(Node& popup, float seconds, float toScale, Ease shrinking, MotionTime time) {
    timed(tween::fade(popup.child(0), 0, seconds), time);
    Node& card = popup.child(1);
    dropPresses(card);
    shrinkOut(card, seconds, toScale, shrinking, time);
}

} // namespace spellbough
