/*
 * Builds a piggy bank from jointed pieces, with clips for sleeping, waking, hopping and being fed.
 * The glow, the falling coins and the snore stay in the rig at zero alpha until a clip raises
 * them. Clips find the pieces by path, so names in assemble and in the clips belong together. The
 * burst of coins hangs on the root instead, outside the scaled rig, and is left for the owner to
 * switch on.
 */
#include "scenes/characters/Characters.h"
#include "scenes/characters/Rig.h"
#include "scenes/widgets/Widgets.h"

#include <fmt/format.h>

namespace spellbough::characters {
namespace {

const std::string pig = "rig/pig";
const std::string body = pig + "/body";
constexpr int droppedCoins = 3;

void assemble(Node& bones) {
    widgets::glow(bones, {0, 0}, 400).node().alpha = 0;
    // These coins are added before the pig and so fall behind it. Their numbered names are the
    // ones fed builds its paths from.
    for (int i = 0; i < droppedCoins; ++i) {
        Node& coin = widgets::picture(bones, "ui/coin", {0, 50}, 66).node();
        coin.name = fmt::format("coin{}", i);
        coin.alpha = 0;
    }
    // The whole animal hangs from its feet, so that it squashes against the ground.
    Node& feet = bones.addChild("pig", {0, -100});
    piece(feet, "tail", "piggy_tail", {94, 104}, {0.1f, 0.25f});
    for (const float side : {-1.f, 1.f}) piece(feet, "leg", "piggy_leg", {side * 50, 24});
    // The 100 here cancels the -100 of the feet, so the parts of the body are placed about the
    // centre of the rig.
    Node& trunk = feet.addChild("body", {0, 100});
    piece(trunk, "leftEar", "piggy_ear", {-64, 54}, {0.55f, 0.3f});
    // The right ear is the left one under a parent flipped in x: the same -64 comes out at +64,
    // and the same angle turns it the opposite way. This is why flapEars can give both ears one
    // curve.
    piece(trunk.addChild("mirror").setScale({-1, 1}), "rightEar", "piggy_ear", {-64, 54}, {0.55f, 0.3f});
    piece(trunk, "skin", "piggy_body", {0, 0});
    addEyes(trunk, {0, 14}, 92, 1.1f);
    piece(trunk, "snout", "piggy_snout", {0, -18});
    // The z of its snore rises from beside its head.
    piece(bones, "snore", "piggy_snore", {104, 84}).alpha = 0;
}

Clip& flapEars(Clip& clip, const Curve& angle) {
    return clip.rotation(body + "/leftEar", angle).rotation(body + "/mirror/rightEar", angle);
}

Clip asleep() {
    Clip clip;
    squash(clip, pig, swing(0.95f, 1, 3));
    look(clip, body, {{0, Eyes::Shut}});
    flapEars(clip, swing(26, 18, 3));
    return clip.scale(body + "/snout", swing(1, 1.1f, 3))
        .alpha("rig/snore", {{0, 0}, {0.6f, 1}, {1.8f, 1}, {2.6f, 0}})
        .y("rig/snore", {{0, 0}, {2.6f, 46, Ease::OutSine}})
        .scale("rig/snore", {{0, 0.6f}, {2.6f, 1.1f}});
}

Clip awake() {
    Clip clip;
    squash(clip, pig, swing(1, 1.04f, 3, 2));
    look(clip, body, {{0, Eyes::Open}, {2.2f, Eyes::Shut}, {2.32f, Eyes::Open}});
    flapEars(clip, {{0.8f, 0}, {0.9f, 18}, {1, 0}, {1.1f, 14}, {1.25f, 0}});
    return clip.rotation(pig, swing(-3, 3, 3)).rotation(pig + "/tail", swing(-12, 16, 3, 5));
}

// The pig crouches at 0.16 s, is off the ground from 0.18 s to 0.6 s, and flattens on landing at
// 0.66 s. The rest of the 1.5 s is a pause before the next hop.
Clip hopping() {
    Clip clip;
    squash(clip, pig,
           {{0, 1}, {0.16f, 0.84f}, {0.3f, 1.12f}, {0.56f, 1.02f}, {0.66f, 0.86f}, {0.95f, 1, Ease::OutBack}});
    look(clip, body, {{0, Eyes::Open}, {0.16f, Eyes::Happy}, {1.1f, Eyes::Open}});
    flapEars(clip, {{0.16f, 0}, {0.3f, 28}, {0.56f, -14}, {0.7f, 20}, {0.95f, 0}});
    return clip.y(pig, {{0.18f, 0}, {0.39f, 44, Ease::OutQuad}, {0.6f, 0, Ease::InQuad}})
        .rotation(pig, {{0.18f, 0}, {0.39f, 7}, {0.6f, 0}})
        .rotation(pig + "/tail", swing(-14, 20, 1.5f, 5))
        .alpha("rig/glow", swing(0.6f, 1, 1.5f))
        .event(1.5f, "end_full");
}

Clip fed() {
    Clip clip;
    // Gathers the squash keys of every landing and of the final jump into one curve, since they
    // all act on the same bone.
    Curve height{{0, 1}};
    for (int i = 0; i < droppedCoins; ++i) {
        const std::string coin = fmt::format("rig/coin{}", i);
        const float start = 0.28f * static_cast<float>(i);
        // The three coins land at 0.42, 0.70 and 0.98 s, the last just before the event "particle"
        // at 1 s.
        const float lands = start + 0.42f;
        clip.y(coin, {{start, 150}, {lands, 0, Ease::InBack}})
            .alpha(coin, {{start, 0}, {start + 0.1f, 1}, {lands + 0.02f, 0, Ease::Step}})
            .scaleX(coin, {{start, 1}, {start + 0.16f, 0.3f}, {start + 0.32f, 0.9f}});
        // The three keys of a landing span 0.24 s and the coins come 0.28 s apart, so the keys
        // stay in order of time: 0.38, 0.48, 0.62, then 0.66 and so on. The last is at 1.18 s,
        // ahead of the jump added below.
        height.keys.insert(height.keys.end(), {{lands - 0.04f, 1}, {lands + 0.06f, 0.86f}, {lands + 0.2f, 1.04f}});
    }
    height.keys.insert(height.keys.end(), {{1.35f, 1.12f}, {1.62f, 0.88f}, {1.95f, 1, Ease::OutBack}});
    squash(clip, pig, height);
    look(clip, body, {{0, Eyes::Open}, {0.42f, Eyes::Happy}});
    flapEars(clip, swing(0, 22, 2, 6));
    return clip.y(body + "/eyes", {{0, 0}, {0.15f, 10}, {0.42f, 10}, {0.5f, 0}})
        .y(pig, {{1.2f, 0}, {1.38f, 34, Ease::OutQuad}, {1.56f, 0, Ease::InQuad}})
        .rotation(pig + "/tail", swing(-14, 20, 2, 8))
        .alpha("rig/glow", {{0.4f, 0}, {1, 1}, {2, 0}})
        .event(1, "particle")
        .event(2, "end_earn_coin");
}

// The root isn't scaled, so speeds, gravity and sizes are multiplied by the width to suit the pig.
// At the default 150, coins measure 27 to 39, start at 390 to 600 and fall with 1350.
void addCoinBurst(Node& root, float width) {
    ParticleStyle style;
    style.pictures = {"ui/coin"};
    style.burst = 9;
    style.spread = 50;
    style.speedRange = Vec2(2.6f, 4) * width;
    style.gravity = {0, -9 * width};
    style.lifetimeRange = {0.6f, 0.85f};
    style.sizeRange = Vec2(0.18f, 0.26f) * width;
    style.spinRange = {-300, 300};
    style.followsNode = true;
    Node& burst = root.addChild("coins", {0, width * 0.25f}).setActive(false);
    burst.add<ParticleEmitter>(std::move(style));
    // The burst is added after the rig, so it has to be moved to become child 0, where owners look
    // for it.
    burst.setSiblingIndex(0);
}

} // namespace

Animator& piggy(Node& parent, Vec2 position, float width) {
    constexpr Vec2 artSize{220, 200};
    auto [root, bones] = addRig(parent, "piggy", position, artSize, width / artSize.x);
    assemble(bones);
    addCoinBurst(root, width);

    auto& animator = root.add<Animator>();
    animator.add("off", asleep().loop()).add("on", awake().loop()).add("full", hopping().loop()).add("ear_coin", fed());
    startWith(animator, "off").blend = 0.12f;
    return animator;
}

} // namespace spellbough::characters
