/*
 * Builds one ribbon for each word of praise under a common slot, and a single clip that unfurls
 * the slot, whichever ribbon is active. The owner chooses the word by switching ribbons, then
 * plays the clip; no clip is started here.
 */
#include "scenes/characters/Characters.h"
#include "scenes/characters/Rig.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough::characters {
namespace {

/// Degrees to either side of straight up.
constexpr float sparkleSpread = 70;

struct Praise {
    const char* attachment;
    const char* text;
    Color color;
};

// The first name of each entry becomes a node that others look up by that exact spelling, while
// the second is the text the player sees.
constexpr Praise praises[] = {
    {"godd", "GOOD!", widgets::palette::leaf},     {"great", "GREAT!", widgets::palette::sky},
    {"ama", "AMAZING!", widgets::palette::coral},  {"extr", "EXTRAORDINARY!", Color::hex(0x8558d6)},
    {"out", "OUTSTANDING!", Color::hex(0x1f9a9a)}, {"unbeli", "UNBELIEVABLE!", Color::hex(0xdb4f8a)},
};

// The fade is applied to the whole rig, so that the ribbon and the sparkles vanish together
// between 1.05 s and 1.3 s.
Clip unfurling() {
    return Clip()
        .scaleX("rig/all", {{0, 0}, {0.3f, 1, Ease::OutBack}, {1.05f, 1.04f}, {1.3f, 1.15f}})
        .scaleY("rig/all", {{0, 0.4f}, {0.35f, 1, Ease::OutBack}, {1.05f, 1.04f}, {1.3f, 1.15f}})
        .rotation("rig/all", {{0, 8}, {0.25f, -3}, {0.5f, 0}})
        .y("rig/all", {{0, -30}, {0.3f, 0, Ease::OutQuad}, {1.05f, 8}, {1.3f, 60, Ease::InQuad}})
        .alpha("rig", {{0, 0}, {0.08f, 1}, {1.05f, 1}, {1.3f, 0}})
        .active("rig/sparkles", {{0, 0}, {0.1f, 1}})
        .event(1.3f, "end_notication");
}

} // namespace

Animator& praiseBanner(Node& parent, Vec2 position) {
    auto [root, bones] = addRig(parent, "praise", position, {800, 190}, 1);
    ParticleEmitter& sparkles = widgets::sparkleBurst(bones, {0, 0}, 420);
    // They fan upward, away from the word strip below.
    sparkles.style.spread = sparkleSpread;
    // Kept off until the clip activates it at 0.1 s, when the ribbon is already opening.
    sparkles.node().setActive(false);
    Node& slot = bones.addChild("all");
    for (const Praise& praise : praises) {
        // Comparing addresses picks out the first entry, so "godd" is the ribbon active at the
        // start. This works because the loop takes each entry by reference; a copy would have an
        // address of its own.
        Node& ribbon = piece(slot, praise.attachment, "ribbon", {0, 0}).setActive(&praise == praises);
        ribbon.get<Image>()->color = praise.color;
        widgets::heading(ribbon, praise.text, {0, 17}, 76, 590);
    }
    return root.add<Animator>().add("notication", unfurling());
}

} // namespace spellbough::characters
