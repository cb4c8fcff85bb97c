/*
 * Builds a smiling sun with a wheel of rays and a glow, and its clips for coming in, shining and
 * going out. assemble names the nodes and the clips reach them by the same names, with rayPath
 * giving the path of one ray. Only the shining clip loops. The other two raise "end_in" and
 * "end_out", which tell whoever listens to the Animator's events that the movement is over.
 */
#include "scenes/characters/Characters.h"
#include "scenes/characters/Rig.h"
#include "scenes/widgets/Widgets.h"

#include <fmt/format.h>

namespace spellbough::characters {
namespace {

constexpr int rayCount = 12;
constexpr float rayStep = 360.f / rayCount;
const std::string face = "rig/disc/face";

std::string rayPath(int index) {
    return fmt::format("rig/rays/arm{}/ray", index);
}

void assemble(Node& bones) {
    widgets::glow(bones, {0, 0}, 900, widgets::palette::gold.withAlpha(0.5f));
    Node& rays = bones.addChild("rays");
    for (int i = 0; i < rayCount; ++i) {
        // Each arm turns about the centre and carries its ray outwards, so moving a ray along y
        // changes its distance from the disc whatever its angle. Arm 3 is turned by -90 degrees.
        Node& arm = rays.addChild(fmt::format("arm{}", i)).setRotation(-rayStep * static_cast<float>(i));
        piece(arm, "ray", "sun_ray", {0, 230});
    }
    // The face is a child of the disc and so grows and shrinks with it.
    Node& features = piece(bones, "disc", "sun_disc", {0, 0}).addChild("face", {0, 92});
    addEyes(features, {0, 0}, 76, 0.95f);
    piece(features, "smile", "sun_smile", {0, -22}).setScale(0.66f);
}

/// Every other ray stands further out.
float reach(int index) {
    return index % 2 ? 8 : -4;
}

Clip rising() {
    Clip clip;
    for (int i = 0; i < rayCount; ++i) {
        // The rays come out one after another. Ray 0 starts at 0.18, ray 11 at 0.455 and lands at
        // 0.775, just ahead of the event at 0.8. More rays or a longer delay would need a later
        // event.
        const float start = 0.18f + 0.025f * static_cast<float>(i);
        clip.y(rayPath(i), {{start, -90}, {start + 0.32f, reach(i), Ease::OutBack}})
            .scale(rayPath(i), {{start, 0}, {start + 0.2f, 1}});
    }
    look(clip, face, {{0, Eyes::Shut}, {0.45f, Eyes::Happy}});
    return clip.scale("rig/disc", {{0, 0}, {0.5f, 1, Ease::OutBack}})
        .rotation("rig/rays", {{0, 50}, {0.8f, 0, Ease::OutQuad}})
        .scale("rig/glow", {{0, 0}, {0.7f, 1, Ease::OutCubic}})
        .event(0.8f, "end_in");
}

Clip shining() {
    constexpr float period = 6;
    Clip clip;
    // Neighbours trade reach once a second: an even ray goes from -4 to 8 and back three times in
    // the 6 seconds. Since reaches alternate, the wheel has to turn by two steps, 60 degrees, to
    // match itself; one step would put a far ray in a near one's place. This needs an even
    // rayCount.
    for (int i = 0; i < rayCount; ++i) clip.y(rayPath(i), swing(reach(i), reach(i + 1), period, 3));
    look(clip, face, {{0, Eyes::Happy}, {0.7f, Eyes::Open}, {3.4f, Eyes::Shut}, {3.52f, Eyes::Open}});
    // After two steps the wheel of rays looks as it did, so the loop has no seam.
    return clip.rotation("rig/rays", {{0, 0}, {period, -2 * rayStep, Ease::Linear}})
        .scale("rig/disc", swing(1, 1.025f, period, 3))
        .x(face, {{1.2f, 0}, {1.7f, -12}, {2.8f, -12}, {3.6f, 12}, {4.8f, 12}, {5.4f, 0}})
        .scale("rig/glow", swing(1, 1.1f, period, 2));
}

Clip setting() {
    Clip clip;
    look(clip, face, {{0, Eyes::Shut}});
    // The rays are gone at 0.26 and the disc at 0.35, so the event comes when the last part has
    // shrunk away.
    return clip.scale("rig/rays", {{0, 1}, {0.26f, 0, Ease::InBack}})
        .rotation("rig/rays", {{0, 0}, {0.26f, -40, Ease::InQuad}})
        .scale("rig/disc", {{0.05f, 1}, {0.35f, 0, Ease::InBack}})
        .alpha("rig/glow", {{0, 1}, {0.3f, 0}})
        .event(0.35f, "end_out");
}

} // namespace

Animator& sun(Node& parent, Vec2 position, float diameter) {
    constexpr Vec2 artSize{352};
    auto [root, bones] = addRig(parent, "sun", position, artSize, diameter / artSize.x);
    assemble(bones);

    auto& animator = root.add<Animator>();
    animator.add("in", rising()).add("idle", shining().loop()).add("out", setting());
    return startWith(animator, "idle");
}

} // namespace spellbough::characters
