/*
 * Builds a potted plant with a face on its pot, and the two clips that move it. assemble lays out
 * the nodes below the rig, and seedling and growing address them by path from the root, where the
 * Animator sits. The looping idle clip keeps the plant low in the pot, and "insight_up" starts
 * from that same pose and lets it shoot up and bloom.
 */
#include "scenes/characters/Characters.h"
#include "scenes/characters/Rig.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough::characters {
namespace {

// These paths repeat the names given in assemble, so a node renamed there has to be renamed here
// too.
const std::string pot = "rig/pot";
const std::string plant = pot + "/plant";
/// How deep the stem sits in the pot before it shoots up.
constexpr float buried = -62;

void addLeafPair(Node& stem, std::string name, float height, float scale) {
    // The pair has a node of its own, so a clip can scale or rock it without overwriting the tilt
    // and scale of the single leaves.
    Node& pair = stem.addChild(std::move(name), {0, height});
    for (const float side : {-1.f, 1.f}) {
        piece(pair, "leaf", "logo_leaf", {0, 0}, anchor::bottom).setRotation(side * 58).setScale(scale);
    }
}

void assemble(Node& bones) {
    Node& base = bones.addChild("pot", {0, -150});
    // Added before the clay, so the pot is drawn over the stem and hides its buried part.
    Node& stem = base.addChild("plant", {0, 100});
    piece(stem, "stem", "sapling_stem", {0, 66});
    addLeafPair(stem, "lowLeaves", 42, 1);
    addLeafPair(stem, "highLeaves", 112, 0.85f);
    piece(stem, "blossom", "logo_blossom", {0, 150});
    addEyes(piece(base, "clay", "sapling_pot", {0, 56}), {0, -12}, 56, 0.75f);
    widgets::sparkleBurst(bones, {0, 60}, 220).node().setActive(false);
}

Clip seedling() {
    Clip clip;
    look(clip, pot + "/clay", {{0, Eyes::Open}, {2, Eyes::Shut}, {2.12f, Eyes::Open}});
    // Single keys hold the plant in its buried pose. The leaves rock for 3 seconds and end as they
    // began, which lets the clip loop.
    return clip.y(plant, {{0, buried}})
        .scale(plant + "/lowLeaves", {{0, 0}})
        .scale(plant + "/blossom", {{0, 0}})
        .rotation(plant + "/highLeaves", swing(-6, 6, 3));
}

Clip growing() {
    Clip clip;
    // The pot is squashed lowest at 0.25, just when the plant starts to rise. The low leaves
    // follow at 0.45, then the blossom and the sparkles at 0.65.
    squash(clip, pot, {{0, 1}, {0.25f, 0.8f}, {0.42f, 1.15f}, {0.8f, 1, Ease::OutBack}});
    look(clip, pot + "/clay", {{0, Eyes::Shut}, {0.35f, Eyes::Happy}});
    return clip.y(plant, {{0.25f, buried}, {0.6f, 0, Ease::OutBack}})
        .scale(plant + "/lowLeaves", {{0.45f, 0}, {0.8f, 1, Ease::OutBack}})
        .scale(plant + "/blossom", {{0.65f, 0}, {1.05f, 1.25f, Ease::OutBack}})
        .rotation(plant + "/blossom", {{0.65f, 140}, {1.2f, 0, Ease::OutCubic}})
        .rotation(plant, {{0.5f, 0}, {0.75f, 7}, {1, -5}, {1.2f, 2}, {1.4f, 0}})
        .active("rig/sparkles", {{0, 0}, {0.65f, 1}});
}

} // namespace

Animator& sapling(Node& parent, Vec2 position, float height) {
    constexpr Vec2 artSize{180, 300};
    // The height sets the scale and the width follows: a height of 150 gives 0.5 and a root 90
    // wide.
    auto [root, bones] = addRig(parent, "sapling", position, artSize, height / artSize.y);
    assemble(bones);

    auto& animator = root.add<Animator>();
    animator.add("idle", seedling().loop()).add("insight_up", growing());
    return startWith(animator, "idle");
}

} // namespace spellbough::characters
