/*
 * Builds the node trees of the word strip and the combo panel and hands their parts to the
 * controllers that drive them. `buildStrip` gives its controller the pill, its content layer and a
 * holder for flights, along with templates that wrap the build functions above it. `buildCombo`
 * ties the streak chip to its controller's signal and leaves the panel inactive.
 */
#include "scenes/word/StripLook.h"

#include "board/WordResultController.h"
#include "scenes/characters/Characters.h"
#include "scenes/widgets/Widgets.h"
#include "scenes/word/CellLook.h"

namespace spellbough {

namespace {

using namespace widgets;

constexpr float letterSize = 60;
/// The praise flies just above the strip, which stays readable while the next word is spelled.
constexpr float praiseLift = 140;
constexpr float praiseScale = 0.72f;

void buildWordItem(Node& node) {
    label(node.stretch(), "", {0, 0}, letterSize, palette::white)
        .spaced(0.12f)
        .node()
        .stretch()
        .setOffsets({24, 0}, {-18, 0});
    node.add<Animator>().add("Hide", clips::fadeOut("", 0.12f));
}

void buildBonusLetter(Node& node) {
    Text& letter =
        label(node, "", {0, 0}, letterSize + 12, palette::gold).shadowed({0, -4}, palette::ink.withAlpha(0.6f));
    letter.outlineWidth = 5;
    letter.outlineColor = palette::ink;
}

void buildBonusGroup(Node& node) {
    glow(node, {0, 0}, 280);
    twinkles(node, {0, 0}, {220, 90}, palette::gold).emit(6);
}

} // namespace

Image& buildStrip(Node& playArea, Vec2 position) {
    Node& node = playArea.addChild("strip", position);
    Image& pill = disc(node, "pill", {0, 0}, {160, 84}, palette::coral);
    // The clips find the disc by the name "pill", so the two must change together. "Fail" adds to
    // the shake a dip in alpha to 0.75 at 0.1 s, back to 1 at 0.5 s.
    node.add<Animator>()
        .add("Collect", clips::pop("pill", 1.14f))
        .add("Fail", clips::shake("pill").alpha("pill", {{0, 1}, {0.1f, 0.75f}, {0.5f, 1}}))
        .add("Hide", clips::fadeOut("pill", 0.2f).scale("pill", {{0, 1}, {0.2f, 0.8f, Ease::InQuad}}));

    auto& strip = node.add<WordResultController>();
    strip.widchPanel = pill.node();
    strip.ParentContent = layer(pill.node(), "content");
    // The holder is a sibling of the strip at the same position, so the pill's shrinking and
    // fading leave letters in flight alone.
    strip.parent = playArea.addChild("flights", position);
    strip.ItemWord = {"ItemWord", buildWordItem};
    strip.Word = cellLook::flyingLetter();
    strip.WordBonusFly = {"WordBonusFly", buildBonusLetter};
    strip.parentTg = {"BonusFlight", buildBonusGroup};
    return pill;
}

ComboController& buildCombo(Node& parent, const WordLayout& layout) {
    Node& node = layer(parent, "PanelCombo");
    auto& combo = node.add<ComboController>();

    Node& chip =
        disc(node, "streak", {layout.hintRandom.x - 34, layout.strip.y}, {236, 64}, palette::ink.withAlpha(0.8f))
            .node();
    Text& streak = label(chip, "", {0, 0}, 34, palette::gold, 204);
    // The chip grows for 0.3 s, holds until 3.2 s and has shrunk to nothing at 3.5 s.
    auto& motion = chip.add<Animator>().add(
        "Show", Clip().scale("", {{0, 0.4f}, {0.3f, 1, Ease::OutBack}, {3.2f, 1}, {3.5f, 0, Ease::InBack}}));
    // The captured names are references to nodes and components, not locals, so the lambda can run
    // after this call returns. A length of 1 hides the chip; 2 shows "COMBO ×2".
    combo.streakShown.connect(streak, [&](int length) {
        chip.setActive(length > 1);
        streak.text = "COMBO ×" + std::to_string(length);
        motion.play("Show");
    });

    combo.currentAnima = characters::praiseBanner(node, layout.strip + Vec2(0, praiseLift));
    combo.currentAnima->node().setScale(praiseScale);
    node.setActive(false);
    return combo;
}

} // namespace spellbough
