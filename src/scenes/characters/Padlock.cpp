/*
 * Builds a padlock whose shackle and body share one parent bone, so that they rock, squash and
 * shake as one, while the shackle can also move alone to open.
 */
#include "scenes/characters/Characters.h"
#include "scenes/characters/Rig.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough::characters {
namespace {

const std::string lock = "rig/lock";

// It stays upright for most of the 4 s loop and rocks between 2.6 s and 3.5 s.
Clip dozing() {
    Clip clip;
    squash(clip, lock, swing(1, 1.03f, 4, 2));
    return clip.rotation(lock, {{2.6f, 0}, {2.8f, 5}, {3.05f, -4}, {3.3f, 2}, {3.5f, 0}});
}

// The shackle first lifts by 22, then its width runs from 1 through zero to -0.85. This mirrors it
// about its pivot, so it seems to swing round to the other side.
Clip springing() {
    Clip clip;
    squash(clip, lock, {{0, 1}, {0.15f, 0.85f}, {0.3f, 1.1f}, {0.55f, 1, Ease::OutBack}});
    return clip.y(lock + "/shackle", {{0, 0}, {0.15f, -6}, {0.32f, 22, Ease::OutBack}})
        .scaleX(lock + "/shackle", {{0.3f, 1}, {0.55f, -0.85f}})
        .active("rig/sparkles", {{0, 0}, {0.25f, 1}});
}

} // namespace

Animator& padlock(Node& parent, Vec2 position, float width) {
    constexpr Vec2 artSize{120, 150};
    auto [root, bones] = addRig(parent, "padlock", position, artSize, width / artSize.x);
    Node& whole = bones.addChild("lock");
    // The pivot lies near the left edge, on the leg about which the shackle turns over.
    piece(whole, "shackle", "padlock_shackle", {-29, 28}, {0.17f, 0.5f});
    piece(whole, "body", "padlock_body", {0, -26});
    widgets::sparkleBurst(bones, {0, 20}, 130).node().setActive(false);

    auto& animator = root.add<Animator>();
    animator.add("idle", dozing().loop()).add("shake", widgets::clips::shake(lock, 14).then("idle"));
    animator.add("open", springing());
    return startWith(animator, "idle");
}

} // namespace spellbough::characters
