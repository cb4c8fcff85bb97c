/*
 * Assembles a pointing hand and a ripple on one node and gives it looping gestures to demonstrate
 * a touch. The clips move the child "hand" and leave the root to its owner.
 */
#include "scenes/characters/Characters.h"
#include "scenes/characters/Rig.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough::characters {
namespace {

// The hand is smallest at 0.3 s, the moment of touch, and the ripple starts there. Its alpha jumps
// to 1 in a step, so it doesn't fade in ahead of the touch.
Clip tapping() {
    return Clip()
        .scale("hand", {{0, 1.08f}, {0.3f, 0.88f, Ease::InQuad}, {0.45f, 0.88f}, {0.8f, 1.08f}, {1.2f, 1.08f}})
        .rotation("hand", {{0, -5}, {0.3f, 4}, {0.8f, -5}})
        .scale("ripple", {{0.3f, 0.2f}, {0.9f, 1.4f, Ease::OutCubic}})
        .alpha("ripple", {{0, 0}, {0.3f, 1, Ease::Step}, {0.9f, 0}});
}

// The hand is invisible from 1.4 s to the end at 1.7 s and again at 0, which hides its leap from
// the right back to the left.
Clip slashing() {
    return Clip()
        .alpha("hand", {{0, 0}, {0.2f, 1}, {1.15f, 1}, {1.4f, 0}, {1.7f, 0}})
        .scale("hand", {{0, 1.15f}, {0.3f, 0.95f}, {1.05f, 0.95f}, {1.35f, 1.15f}})
        .x("hand", {{0.35f, -200}, {1, 200, Ease::InOutCubic}})
        .y("hand", {{0.35f, -60}, {1, 60, Ease::InOutCubic}})
        .rotation("hand", {{0.35f, 10}, {1, -10}});
}

Clip rubbing() {
    return Clip()
        .x("hand", swing(-150, 150, 2.4f, 3))
        .y("hand", swing(50, -40, 2.4f))
        .rotation("hand", swing(8, -8, 2.4f, 3));
}

} // namespace

Animator& hand(Node& parent, Vec2 position) {
    // As the pivot of the picture, this point stays put while the hand turns or changes size.
    constexpr Vec2 fingertip{0.38f, 0.94f};
    Node& root = parent.addChild("hand", position);
    piece(root, "hand", "hand", {0, 0}, fingertip).setRotation(22);
    widgets::disc(root, "ripple", {0, 0}, {130, 130}, widgets::palette::white).outlined(8).node().alpha = 0;

    auto& animator = root.add<Animator>();
    animator.add("idle", Clip().rotation("hand", swing(-3, 3, 1.5f)).loop());
    animator.add("tap", tapping().loop()).add("swipe", slashing().loop()).add("rub", rubbing().loop());
    return startWith(animator, "idle");
}

} // namespace spellbough::characters
