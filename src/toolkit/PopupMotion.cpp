#include "toolkit/PopupMotion.h"

#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/ui/PointerTarget.h"

#include <algorithm>
#include <vector>

namespace spellbough {

namespace {

Tween& timed(Tween& tween, MotionTime time) {
    return time == MotionTime::Real ? tween.realTime() : tween;
}

/// What a press would reach changes with it, which those who watch the screen's controls need to know.
void takePresses(Node& node, bool taking) {
    node.blocksPointer = taking;
    PointerTarget::noteChange();
}

/// Gives a card its presses back once everything on it that is coming in has come in, unless they have been dropped
/// meanwhile.
class PressesOnceIn final : public Component {
public:
    void hold(float seconds, MotionTime time) {
        takePresses(node(), false);
        std::erase_if(comingIn, [](const Handle<Tween>& tween) { return !tween; });
        comingIn.push_back(timed(tween::value(*this, 0, 1, seconds, [](float) {}), time).then([this] {
            if (--pending == 0) takePresses(node(), true);
        }));
        ++pending;
    }
    void drop() {
        for (const Handle<Tween>& tween : std::exchange(comingIn, {})) {
            if (tween) tween->cancel();
        }
        pending = 0;
        takePresses(node(), false);
    }

private:
    std::vector<Handle<Tween>> comingIn;
    int pending = 0;
};

/// A clear layer that swallows presses for a double click's span each time it is armed, and lets them through
/// otherwise.
class PressStandIn final : public Component {
public:
    void arm() {
        takePresses(node(), true);
        until = engine().time.realNow + doubleClickSeconds;
    }
    void disarm() { takePresses(node(), false); }

private:
    void onUpdate(float /*dt*/) override {
        if (node().blocksPointer && engine().time.realNow >= until) disarm();
    }

    double until = 0;
};

/// Arms the stand-in of a dim layer each time the dim layer goes.
class PressesAfterGone final : public Component {
private:
    void onEnable() override {
        if (!standIn) standIn = makeStandIn();
        if (standIn) standIn->disarm();
        shown = true;
    }
    void onDisable() override {
        if (std::exchange(shown, false) && standIn) standIn->arm();
    }

    /// Just above the popup, so that it covers what the popup covered and no popup that lies above it.
    Handle<PressStandIn> makeStandIn() const {
        Node* const popup = node().parent();
        Node* const holder = popup ? popup->parent() : nullptr;
        if (!holder) return {};
        // Far wider than the screen, as dim layers are.
        Node& cover = holder->addChild(popup->name + " stand-in").stretch(-600);
        cover.setSiblingIndex(popup->siblingIndex() + 1);
        cover.sortingOrder = node().sortingOrder ? node().sortingOrder : popup->sortingOrder;
        cover.z = popup->z + node().z;
        cover.layer = popup->layer;
        cover.blocksPointer = false;
        cover.add<PointerTarget>();
        return cover.add<PressStandIn>();
    }

    Handle<PressStandIn> standIn;
    bool shown = false;
};

} // namespace

void takePressesOnceIn(Node& card, float seconds, MotionTime time) {
    card.ensure<PressesOnceIn>().hold(seconds, time);
}

void dropPresses(Node& card) {
    if (auto* const holding = card.get<PressesOnceIn>()) return holding->drop();
    takePresses(card, false);
}

void takePressesAsPlayed(Animator& animator, Node& card, float seconds, std::vector<std::string> opening) {
    animator.onPlay.connect(card, [&animator, &card, seconds, opening = std::move(opening)](const std::string& state) {
        if (std::ranges::find(opening, state) == opening.end()) return dropPresses(card);
        const float playing = animator.speed > 0 ? seconds / animator.speed : seconds;
        takePressesOnceIn(card, playing, animator.realTime ? MotionTime::Real : MotionTime::Game);
    });
}

void keepPressesAfterGone(Node& dim) {
    dim.ensure<PressesAfterGone>();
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
    keepPressesAfterGone(dim);
    dim.alpha = 0;
    tween::fade(dim, 1, seconds);
    Node& card = popup.child(1);
    growIn(card, seconds, fromScale);
    takePressesOnceIn(card, seconds);
}

void closePopup(Node& popup, float seconds, float toScale, Ease shrinking, MotionTime time) {
    keepPressesAfterGone(popup.child(0));
    timed(tween::fade(popup.child(0), 0, seconds), time);
    Node& card = popup.child(1);
    dropPresses(card);
    shrinkOut(card, seconds, toScale, shrinking, time);
}

} // namespace spellbough
