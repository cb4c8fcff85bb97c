/*
 * Describes the coin flash as a template: a glow, a ring, a coin and sparkles stacked on one root,
 * and a "Money" clip that moves them by their child names.
 */
#include "scenes/characters/Characters.h"
#include "scenes/characters/Rig.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough::characters {

Template coinFlash() {
    return {"CoinFlash", [](Node& root) {
                widgets::glow(root, {0, 0}, 260, Color::hex(0xffe9a3));
                widgets::disc(root, "ring", {0, 0}, {150, 150}, widgets::palette::gold).outlined(8);
                widgets::picture(root, "ui/coin", {0, 0}, 82);
                // Even the longest-lived sparkle, at 0.45 s, can fade within the 0.5 s of the
                // clip.
                widgets::sparkleBurst(root, {0, 0}, 110).style.lifetimeRange = {0.3f, 0.45f};
                root.add<Animator>().add("Money", widgets::clips::pop("picture", 1.4f)
                                                      .alpha("picture", {{0.35f, 1}, {0.5f, 0}})
                                                      .alpha("glow", {{0, 0}, {0.08f, 1}, {0.5f, 0}})
                                                      .scale("ring", {{0, 0.4f}, {0.45f, 1.2f, Ease::OutCubic}})
                                                      .alpha("ring", {{0.1f, 1}, {0.45f, 0}}));
            }};
}

} // namespace spellbough::characters
