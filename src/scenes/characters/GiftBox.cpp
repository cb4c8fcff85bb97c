/*
 * Builds a gift box from separate pieces and gives it three clips: shut, bursting open, and open
 * with its coins showing. The clips reach the pieces by path, so the names given in assemble have
 * to match the constants below. Position keys are offsets from the assembled pose: 0 for the lid
 * means resting on the box, not the origin of its parent.
 */
#include "scenes/characters/Characters.h"
#include "scenes/characters/Rig.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough::characters {
namespace {

const std::string box = "rig/box";
const std::string lid = box + "/lid";
const std::string coins = box + "/coins";
/// How far the coins rise out of the box.
constexpr float heapRise = 150;

void assemble(Node& bones) {
    Node& light = bones.addChild("light", {0, 110});
    widgets::lightRays(light, {0, 0}, 860, Color::hex(0xffd666, 0.6f));
    widgets::glow(light, {0, 0}, 660);
    widgets::twinkles(light, {0, 40}, {440, 300}, widgets::palette::gold);
    light.setActive(false);

    Node& base = bones.addChild("box", {0, -150});
    // The heap is added before the front, which hides it until the coins rise. It is renamed
    // because the clips look for it under "coins".
    Node& heap = widgets::picture(base, "ui/coin_pile", {0, 112}, 256).node();
    heap.name = "coins";
    addEyes(piece(base, "front", "gift_box", {0, 110}), {0, 4}, 138, 1.35f);
    Node& cover = base.addChild("lid", {0, 232});
    piece(cover, "bow", "gift_bow", {0, 22}, {0.5f, 0.06f});
    piece(cover, "top", "gift_lid", {0, 0});

    widgets::confettiBurst(bones, {0, 90}, 28).node().setActive(false);
}

// The box crouches at 0.9 s, springs up at 1.05 s, and the lid hops in between. Every curve is
// back at its starting value by the end, so the loop has no visible seam.
Clip shut() {
    Clip clip;
    squash(clip, box, {{0, 1}, {0.5f, 1.03f}, {0.9f, 0.92f}, {1.05f, 1.08f}, {1.4f, 0.96f}, {1.7f, 1}, {2.2f, 1}});
    look(clip, box + "/front", {{0, Eyes::Open}, {0.8f, Eyes::Shut}, {1, Eyes::Open}});
    return clip.rotation(box, {{0.95f, 0}, {1.08f, 5}, {1.22f, -5}, {1.36f, 3}, {1.5f, 0}})
        .y(lid, {{0.98f, 0}, {1.16f, 22, Ease::OutQuad}, {1.38f, 0, Ease::InQuad}})
        .rotation(lid + "/bow", {{1, 0}, {1.15f, -9}, {1.32f, 8}, {1.5f, -4}, {1.7f, 0}});
}

Clip bursting() {
    // Everything turns on this moment: the box is pressed lowest 0.05 s before it, at 0.4 s, and
    // stretched furthest 0.08 s after it, at 0.53 s. Lid, coins, light and confetti all set off
    // exactly on it.
    constexpr float pop = 0.45f;
    Clip clip;
    squash(clip, box, {{0, 1}, {pop - 0.05f, 0.76f}, {pop + 0.08f, 1.18f}, {0.72f, 0.95f}, {0.9f, 1}});
    look(clip, box + "/front", {{0, Eyes::Shut}, {pop, Eyes::Happy}});
    return clip.rotation(box, swing(0, 4, pop, 4))
        .y(lid, {{pop, 0}, {0.85f, 330, Ease::OutQuad}})
        .x(lid, {{pop, 0}, {0.85f, 190, Ease::Linear}})
        .rotation(lid, {{pop, 0}, {0.85f, -55, Ease::Linear}})
        .alpha(lid, {{0.68f, 1}, {0.85f, 0}})
        .y(coins, {{pop, 0}, {0.8f, heapRise, Ease::OutBack}})
        .active("rig/light", {{0, 0}, {pop, 1}})
        .scale("rig/light", {{pop, 0.2f}, {0.85f, 1, Ease::OutCubic}})
        .active("rig/confetti", {{0, 0}, {pop, 1}})
        .event(0.9f, "end_click");
}

// Takes up the pose in which the burst ends: lid invisible, coins at `heapRise`, light on at scale
// 1. It sets each of these itself, so it also works without "click" before it.
Clip heaped() {
    Clip clip;
    squash(clip, box, swing(1, 1.035f, 3.2f, 2));
    look(clip, box + "/front", {{0, Eyes::Happy}, {1.6f, Eyes::Open}});
    return clip.alpha(lid, {{0, 0}})
        .y(coins, swing(heapRise, heapRise + 10, 3.2f, 2))
        .active("rig/light", {{0, 1}})
        .scale("rig/light", swing(1, 1.07f, 3.2f))
        .active("rig/confetti", {{0, 1}});
}

} // namespace

Animator& giftBox(Node& parent, Vec2 position, float width) {
    constexpr Vec2 artSize{330, 380};
    // The pieces are laid out for this size and scaled to the width asked for: 330 gives a scale
    // of 1, and 165 gives 0.5.
    auto [root, bones] = addRig(parent, "giftBox", position, artSize, width / artSize.x);
    assemble(bones);

    auto& animator = root.add<Animator>();
    animator.add("idle", shut().loop()).add("click", bursting()).add("idle_coin", heaped().loop());
    return startWith(animator, "idle");
}

} // namespace spellbough::characters
