#include "toolkit/PopupMotion.h"

#include "engine/anim/Tween.h"

namespace spellbough {

namespace {

Tween& timed(Tween& tween, MotionTime time) {
    return time == MotionTime::Real ? tween.realTime() : tween;
}

} // namespace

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
    card.blocksPointer = true;
    growIn(card, seconds, fromScale);
}

void closePopup(Node& popup, float seconds, float toScale, Ease shrinking, MotionTime time) {
    timed(tween::fade(popup.child(0), 0, seconds), time);
    Node& card = popup.child(1);
    card.blocksPointer = false;
    shrinkOut(card, seconds, toScale, shrinking, time);
}

} // namespace spellbough
