#include "toolkit/PopupMotion.h"

#include "engine/anim/Tween.h"

namespace spellbough {

void growIn(Node& node, float seconds, float fromScale) {
    node.alpha = 0;
    node.setScale(fromScale).setActive(true);
    tween::fade(node, 1, seconds);
    tween::scale(node, 1, seconds).ease(Ease::OutBack);
}

void shrinkOut(Node& node, float seconds, float toScale, Ease shrinking) {
    tween::fade(node, 0, seconds);
    tween::scale(node, toScale, seconds).ease(shrinking);
}

void openPopup(Node& popup, float seconds, float fromScale) {
    Node& dim = popup.setActive(true).child(0);
    dim.alpha = 0;
    tween::fade(dim, 1, seconds);
    growIn(popup.child(1), seconds, fromScale);
}

void closePopup(Node& popup, float seconds, float toScale, Ease shrinking) {
    tween::fade(popup.child(0), 0, seconds);
    shrinkOut(popup.child(1), seconds, toScale, shrinking);
}

} // namespace spellbough
