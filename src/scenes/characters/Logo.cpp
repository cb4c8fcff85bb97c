/*
 * Spells the game's name with one bone for each letter, so that the letters can move one after
 * another. assemble measures the word to place the bones, and each clip loops over the same
 * indices with a small delay per letter. A sprout and a blossom hang from two of the letters and
 * move with them. The clips run from arrival into a resting loop, and a separate one leaves.
 */
#include "scenes/characters/Characters.h"
#include "scenes/characters/Rig.h"
#include "scenes/widgets/Widgets.h"

#include <fmt/format.h>

namespace spellbough::characters {
namespace {

constexpr std::string_view title = "Spellbough";
constexpr float letterSize = 164;

// The path of the bone that assemble names "letter" plus the same index; the two formats have to
// stay alike.
std::string letterPath(std::size_t index) {
    return fmt::format("rig/letter{}", index);
}

/// The leaves sprout from the stem of the b, and the blossom fills the o.
const std::string sprout = letterPath(5) + "/sprout";
// Counting from 0, the b of the title is letter 5 and the o is letter 6. These indices, and the
// names used in assemble, depend on the spelling of the title.
const std::string blossom = letterPath(6) + "/blossom";

/// Each letter is a bone of its own, standing where it would in the whole word.
void assemble(Node& bones) {
    // A temporary label that serves to measure text and is destroyed once the letters are placed.
    Text& ruler = widgets::label(bones, "", {0, 0}, letterSize);
    const auto widthOf = [&ruler](std::string_view text) {
        ruler.text = text;
        return ruler.bounds().size().x;
    };
    const float left = -widthOf(title) / 2;
    for (std::size_t i = 0; i < title.size(); ++i) {
        const std::string_view letter = title.substr(i, 1);
        // The width up to and including this letter gives its right edge, and half its own width
        // leads back to its centre. In a word 800 wide, a letter 60 wide that ends 200 in lands at
        // -400 + 200 - 30 = -230.
        const float x = left + widthOf(title.substr(0, i + 1)) - widthOf(letter) / 2;
        Node& bone = bones.addChild(fmt::format("letter{}", i), {x, 0});
        widgets::heading(bone, std::string(letter), {0, 0}, letterSize, 0).spaced(0);
    }
    ruler.node().setActive(false).destroy();

    Node& shoot = bones.at("letter5").addChild("sprout", {-29, 60});
    piece(shoot, "left", "logo_leaf", {0, 0}, anchor::bottom).setRotation(48).setScale(0.7f);
    piece(shoot, "right", "logo_leaf", {0, 0}, anchor::bottom).setRotation(-40);
    // Moved to the front of the child list, the sprout lies behind the letter it grows from.
    shoot.setSiblingIndex(0);
    piece(bones.at("letter6"), "blossom", "logo_blossom", {0, -13}).setSize({48, 48});
}

Clip arriving() {
    Clip clip;
    for (std::size_t i = 0; i < title.size(); ++i) {
        // The tenth and last letter starts at 0.45 s and settles at 0.9 s. The sprout follows
        // until 1.15 s and the blossom until 1.4 s, when "end_in" is sent.
        const float start = 0.05f * static_cast<float>(i);
        clip.y(letterPath(i), {{start, -70}, {start + 0.45f, 0, Ease::OutBack}})
            .scale(letterPath(i), {{start, 0.3f}, {start + 0.4f, 1, Ease::OutBack}})
            .alpha(letterPath(i), {{start, 0}, {start + 0.15f, 1}});
    }
    return clip.scale(sprout, {{0.75f, 0}, {1.15f, 1, Ease::OutBack}})
        .scale(blossom, {{1, 0}, {1.4f, 1, Ease::OutBack}})
        .rotation(blossom, {{1, 120}, {1.4f, 0, Ease::OutCubic}})
        .event(1.4f, "end_in");
}

/// Now and then a breeze runs through the word.
Clip resting() {
    constexpr float period = 5;
    Clip clip;
    for (std::size_t i = 0; i < title.size(); ++i) {
        // The last letter sets off at 2.31 s and is back at rest by 3.11 s, well within the 5 s
        // period.
        const float start = 1.5f + 0.09f * static_cast<float>(i);
        clip.y(letterPath(i), {{start, 0}, {start + 0.35f, 16}, {start + 0.8f, 0}})
            .rotation(letterPath(i), {{start, 0}, {start + 0.3f, -3}, {start + 0.8f, 0}});
    }
    return clip.rotation(sprout + "/left", swing(0, 12, period, 2))
        .rotation(sprout + "/right", swing(0, -10, period, 3))
        .rotation(blossom, {{2.2f, 0}, {3.4f, -72}});
}

Clip leaving() {
    Clip clip;
    for (std::size_t i = 0; i < title.size(); ++i) {
        // The last letter starts at 0.18 s and is gone by 0.43 s, just before "end_out" at 0.45 s.
        const float start = 0.02f * static_cast<float>(i);
        clip.y(letterPath(i), {{start, 0}, {start + 0.25f, 90, Ease::InBack}})
            .alpha(letterPath(i), {{start + 0.1f, 1}, {start + 0.25f, 0}});
    }
    return clip.event(0.45f, "end_out");
}

} // namespace

Animator& logo(Node& parent, Vec2 position) {
    auto [root, bones] = addRig(parent, "logo", position, {880, 220}, 1);
    assemble(bones);

    auto& animator = root.add<Animator>();
    animator.add("in", arriving().then("idle")).add("idle", resting().loop()).add("out", leaving());
    return startWith(animator, "in");
}

} // namespace spellbough::characters
