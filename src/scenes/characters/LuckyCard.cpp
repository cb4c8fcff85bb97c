/*
 * Builds a card with a back and a larger front, of which one is active at a time, and the clips
 * that float it, turn it over and hold it open. The turn is faked by narrowing the back to nothing
 * and widening the front from nothing, with the swap in between. The words are all created in
 * advance as inactive labels, for the owner to switch on the one it needs.
 */
#include "menus/DailyCard.h"
#include "scenes/characters/Characters.h"
#include "scenes/characters/Rig.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough::characters {
namespace {

namespace palette = widgets::palette;

const std::string back = "rig/back";
const std::string front = "rig/front";

void assemble(Node& bones, std::span<const std::string> words) {
    widgets::lightRays(bones.addChild("light").setActive(false), {0, 0}, 1500);
    // The clover is a child of the back, so it swells, narrows and disappears with it.
    piece(piece(bones, "back", "card_back", {0, 0}), "clover", "card_clover", {0, 5});

    Node& face = piece(bones, "front", "card_front", {0, 0}).setActive(false);
    widgets::label(face, "WORD OF THE DAY", {0, 456}, 36, palette::slate).spaced(0.12f);
    Node& slot = face.addChild("text_title", {0, 350});
    for (const std::string& word : words) {
        // The label and its name come from the same converted word. Whoever looks an attachment up
        // has to convert the word in the same way.
        const std::string shown = dailyCard::Upcast(word);
        widgets::label(slot, shown, {0, 0}, 108, palette::coral, 640).node().setActive(false).name = "word/" + shown;
    }
    widgets::panel(face, "well", luckyCardRewardPosition, luckyCardRewardSize);
}

Clip floating() {
    return Clip()
        .y(back, swing(0, 18, 2.4f))
        .rotation(back, {{0, 0}, {0.6f, 1.5f, Ease::OutSine}, {1.8f, -1.5f}, {2.4f, 0, Ease::InSine}})
        .scale(back + "/clover", swing(1, 1.08f, 2.4f, 2));
}

/// The card swells, trembles, and turns edge-on; its front carries on the turn from there.
Clip turning() {
    // At this time the back has shrunk to zero width and the front starts at zero width, so
    // swapping them can't be seen.
    constexpr float edgeOn = 1.85f;
    constexpr float swollen = 2;
    // Makes the front as tall as the swollen back at the swap: 2 * 400 / 1120 is about 0.714, and
    // 1120 times that is 800, twice the height of the closed card.
    constexpr float frontScale = swollen * luckyCardSize.y / openLuckyCardSize.y;
    Curve tremble = swing(-3, 3, 0.7f, 5);
    // Moves the tremble from 0-0.7 s to 0.85-1.55 s, between the main swelling and the turn.
    for (Keyframe& key : tremble.keys) key.time += 0.85f;
    // The swing begins away from zero, so its end keys are levelled to keep the card upright
    // before and after the tremble.
    tremble.keys.front().value = tremble.keys.back().value = 0;

    return Clip()
        .scaleX(back, {{0, 1}, {0.15f, 0.92f}, {0.8f, 1.7f}, {1.6f, swollen}, {edgeOn, 0, Ease::InQuad}})
        .scaleY(back, {{0, 1}, {0.15f, 0.92f}, {0.8f, 1.7f}, {1.6f, swollen}})
        .rotation(back, tremble)
        .rotation(back + "/clover", {{0.2f, 0}, {edgeOn, -720, Ease::InQuad}})
        .active(back, {{0, 1}, {edgeOn, 0}})
        .active(front, {{0, 0}, {edgeOn, 1}})
        .scaleX(front, {{edgeOn, 0}, {2.35f, 1, Ease::OutBack}})
        .scaleY(front, {{edgeOn, frontScale}, {2.35f, 1, Ease::OutBack}})
        .scale(front + "/text_title", {{2.15f, 0}, {2.55f, 1, Ease::OutBack}})
        .active("rig/light", {{0, 1}})
        .scale("rig/light", {{0.4f, 0}, {1.6f, 0.8f}, {2.3f, 1.3f}})
        .event(0.05f, "move_off")
        .event(2.6f, "end_click");
}

// Repeats the state in which the turn ends, with back off, front on and rays at 1.3, so that it
// can follow "click" without a jump.
Clip lyingOpen() {
    return widgets::clips::pop(front + "/text_title", 1.06f)
        .active(back, {{0, 0}})
        .active(front, {{0, 1}})
        .active("rig/light", {{0, 1}})
        .scale("rig/light", {{0, 1.3f}});
}

} // namespace

Button& luckyCard(Node& parent, std::string name, Vec2 position, std::span<const std::string> words) {
    Node& root = parent.addChild(std::move(name), position, luckyCardSize);
    root.add<Image>(palette::gold.withAlpha(0.35f)).rounded(60).soft(60);

    auto [skeleton, bones] = addRig(root, "card", {0, 0}, luckyCardSize, 1);
    assemble(bones, words);
    // The order of creation matters from here: owners find the description as child 1 and the
    // reward holder as child 2, after the rig.
    widgets::paragraph(skeleton, "", {0, 40}, {620, 340}, 48).node().setActive(false);
    skeleton.addChild("reward", luckyCardRewardPosition, luckyCardRewardSize).setActive(false);

    auto& animator = skeleton.add<Animator>();
    animator.add("idle", floating().loop()).add("click", turning()).add("idle_2", lyingOpen());
    startWith(animator, "idle");

    auto& button = root.add<Button>();
    button.face = skeleton;
    return button;
}

} // namespace spellbough::characters
