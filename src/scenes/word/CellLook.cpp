/*
 * Supplies the templates that fill the board: the letter cell, the gap, the flying letter, and the
 * challenge coin with its marker. Cell, letter and marker are drawn at one fixed size in a child
 * named "fit", which is scaled whenever the node is resized. A letter cell stacks all its looks in
 * "fit/body", and its animator states switch and move them by path. Node names in buildLetterCell
 * and the path constants therefore have to change together.
 */
#include "scenes/word/CellLook.h"

#include "board/BoardLinks.h"
#include "board/ButtonHinAnser.h"
#include "board/LoactionChangleWord.h"
#include "board/LocationWord.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough::cellLook {

namespace {

using namespace widgets;

/// Everything is drawn for a cell of this size, and scaled to the real one.
constexpr Vec2 cellSize{180};
constexpr float cornerRadius = 30;
// The rim is the cell grown by this much on each side: 190 units across with a corner radius of
// 35, which keeps both curves parallel. Its outline is one unit thicker, so it reaches just under
// the face and leaves no gap.
constexpr float rimWidth = 5;

// Scales child 0 by the width alone, which suits square cells: a cell 90 wide gives 0.5.
class ScaleToCell final : public Component {
    void onResize() override { node().child(0).setScale(node().size().x / cellSize.x); }
};

// Call this before adding anything else to the cell, because ScaleToCell expects the content as
// child 0. The child also exists before the component that reaches for it.
Node& addScaledContent(Node& cell) {
    Node& content = cell.setSize(cellSize).addChild("fit", {0, 0}, cellSize);
    cell.add<ScaleToCell>();
    return content;
}

/// A tile of the theme's colour: child 0 is its face and child 1 its letter.
Node& addLetterTile(Node& parent, std::string name) {
    // The colour is read when the tile is built, so BoardLinks and its theme have to be ready
    // before the first cell is created.
    Node& tile = slab(parent, std::move(name), {0, 0}, cellSize, BoardLinks::instance->theme.ColorMain, cornerRadius);
    label(tile, "", {0, 5}, 118, palette::white);
    return tile;
}

// Paths from the cell's root, used by the clips and by buildLetterCell.
constexpr const char* body = "fit/body";
constexpr const char* result = "fit/body/result";
constexpr const char* highlight = "fit/body/highlight";
constexpr const char* flash = "fit/body/flash";
// Beside the body rather than inside it, so that turning or hiding the body does not distort or
// fade the sparkles.
constexpr const char* sparkles = "fit/sparkles";

// Switches the letter tile on from the first moment. The tile is built inactive, so a state that
// has to show the letter needs this, whichever state came before.
Clip revealed(Clip clip) {
    return clip.active(result, {{0, 1}});
}

// Brightens during the first fifth of the time and fades over the rest, then switches the flash
// off. For 0.35 seconds the peak comes at 0.07.
Clip flashing(Clip clip, float peak, float seconds) {
    return clip.active(flash, {{0, 1}, {seconds, 0}}).alpha(flash, {{0, 0}, {seconds / 5, peak}, {seconds, 0}});
}

Clip landing() {
    const Clip thump = Clip().scale(body, {{0, 0.86f}, {0.11f, 1.16f, Ease::OutQuad}, {0.34f, 1, Ease::OutBack}});
    return flashing(revealed(thump), 0.55f, 0.35f);
}

/// The cell turns over like a card, in a puff of sparkles.
Clip turningOver() {
    // The letter appears at 0.12 seconds, exactly when the body's width is zero, so the swap is
    // not seen. Sparkles start at the same moment, since their emitter plays on activation, and go
    // off after a second, ready for another turn.
    return Clip()
        .scaleX(body, {{0, 1}, {0.12f, 0, Ease::InQuad}, {0.3f, 1.22f, Ease::OutQuad}, {0.55f, 1, Ease::OutBack}})
        .scaleY(body, {{0, 1}, {0.3f, 1.22f}, {0.55f, 1, Ease::OutBack}})
        .active(result, {{0, 0}, {0.12f, 1}})
        .active(sparkles, {{0, 0}, {0.12f, 1}, {1, 0}});
}

Clip nodding() {
    const Clip nod = Clip()
                         .scale(body, {{0, 1}, {0.12f, 1.1f}, {0.45f, 1.1f}, {0.6f, 1}})
                         .rotation(body, {{0, 0}, {0.12f, 8}, {0.28f, -8}, {0.44f, 4}, {0.6f, 0}});
    return flashing(revealed(nod), 0.4f, 0.6f);
}

Clip hopping() {
    return Clip()
        .y(body, {{0, 0}, {0.18f, 26, Ease::OutQuad}, {0.55f, 0, Ease::OutBounce}})
        .scale(body, {{0, 1}, {0.18f, 1.08f}, {0.55f, 1}});
}

// The hop is over after 0.55 seconds, but the highlight lasts until 1.4. The letter tile is left
// as it is, so this also works on a cell whose letter is still hidden.
Clip glowing() {
    return hopping()
        .active(highlight, {{0, 1}, {1.4f, 0}})
        .alpha(highlight, {{0, 0}, {0.18f, 1}, {0.7f, 1}, {1.4f, 0}});
}

void addStates(Animator& animator) {
    const auto shared = [](Clip clip) { return std::make_shared<const Clip>(std::move(clip)); };
    // Built once, for the first cell, and shared by all later ones. That works because clips name
    // their targets by path and are const. "Show", "HideBack", "ShowHightLight" and "Unseen" do
    // not touch the letter tile; the other states switch it on.
    static const std::map<std::string, std::shared_ptr<const Clip>> states{
        {"Unseen", shared(Clip().alpha(body, {{0, 0}}))},
        {"Show", shared(clips::popIn(body))},
        {"ShowEnble", shared(revealed(clips::popIn(body).rotation(body, {{0, -20}, {0.35f, 0, Ease::OutBack}})))},
        {"Collect", shared(landing())},
        {"CollectHint", shared(turningOver())},
        {"IsHave", shared(nodding())},
        {"ShowHightLight", shared(glowing())},
        {"ShowHightLightActive", shared(flashing(revealed(hopping()), 0.35f, 0.9f))},
        {"Hide", shared(revealed(clips::popOut(body).y(body, {{0, 0}, {0.28f, 50, Ease::InQuad}})))},
        {"HideBack", shared(clips::popOut(body))},
        {"HintShow", shared(revealed(clips::fadeIn(body, 0.15f)))},
    };
    for (const auto& [name, clip] : states) animator.add(name, clip);
    // A new cell is transparent until another state is played, but its nodes are in place.
    animator.defaultState = "Unseen";
}

Button& addPickButton(Node& parent) {
    Button& button = plainButton(parent, "_btnShow", {0, 0}, cellSize);
    icon(*button.face, "target", {0, 0}, 104, palette::slate);
    // The handler lives on the button's own node, which starts inactive and has to be switched on
    // for picking.
    button.onClick(button.node().add<ButtonHinAnser>(), &ButtonHinAnser::_btnShow);
    button.node().setActive(false);
    return button;
}

void buildLetterCell(Node& node) {
    Node& fit = addScaledContent(node);
    // Children of the body are drawn in the order they are added: rim, face, mark, highlight, pick
    // button, letter tile and, over them all, the flash.
    Node& layers = fit.addChild("body");
    const auto cover = [&layers](std::string name, Art art) -> Image& {
        return layers.addChild(std::move(name), {0, 0}, cellSize).add<Image>(art);
    };

    auto& cell = node.add<LocationWord>();
    // The sprites are set first because the highlight below starts out with spriteBlack.
    cell.imageBaclk = "board/cell_dark";
    cell.spriteBlack = "board/highlight_dark";
    cell.spriteWhite = "board/highlight_light";
    // Keeps a pale cell apart from a sun or a cloud behind it.
    panel(layers, "rim", {0, 0}, cellSize + 2 * rimWidth, palette::ink.withAlpha(0.3f), cornerRadius + rimWidth)
        .outlined(rimWidth + 1);
    cell.imgBefore = panel(layers, "before", {0, 0}, cellSize, palette::white, cornerRadius);
    cell.imgBefore->node().alpha = 0.95f;
    cell.imgMark = cover("mark", "board/cell_mark");
    cell.imgMark->color.a = 0;
    cell.imgHightLight = cover("highlight", cell.spriteBlack);
    cell.pickButton = addPickButton(layers);
    Node& tile = addLetterTile(layers, "result");
    // Relies on the child order that addLetterTile keeps: face first, then letter.
    cell.imgResult = tile.child(0).get<Image>();
    cell.txt = tile.child(1).get<Text>();
    panel(layers, "flash", {0, 0}, cellSize, palette::white, cornerRadius);
    // Over the neighbouring cells, which may be drawn later.
    sparkleBurst(fit, {0, 0}, 240).node().z = -0.01f;

    // Runs after the whole stack is built, since the paths have to exist. These four start off and
    // are switched on by the states.
    for (const char* path : {result, highlight, flash, sparkles}) node.at(path).setActive(false);
    addStates(node.add<Animator>());
}

} // namespace

Template letterCell() {
    return {"WordAnserGO", buildLetterCell};
}

// A node with nothing in it, which still takes up a place in the grid.
Template gap() {
    return {"WordAnserGONull", [](Node& /*node*/) {}};
}

Template flyingLetter() {
    return {"FlyingLetter", [](Node& node) {
                Node& tile = addLetterTile(addScaledContent(node), "tile");
                // Ends at 1.05, so the letter stays slightly larger than a resting tile.
                autoplay(tile, Clip().scale("", {{0, 0.6f}, {0.12f, 1.25f, Ease::OutQuad}, {0.3f, 1.05f}}));
            }};
}

Template challengeCoin() {
    return {"ChallengeCoin", [](Node& node) {
                node.add<LoactionChangleWord>();
                Node& coin = picture(node, "ui/coin", {0, 0}).node().stretch();
                // The flip narrows a child, which leaves the root's own scale free for whoever
                // moves the coin. It rests for 2.2 seconds and turns in 0.4.
                autoplay(coin, Clip().scaleX("", {{0, 1}, {2.2f, 1}, {2.4f, 0.15f}, {2.6f, 1}}).loop());
            }};
}

Template challengeMarker() {
    return {"ChallengeMarker", [](Node& node) {
                Node& fit = addScaledContent(node);
                Node& mark = picture(fit, "board/cell_mark", {0, 0}).node();
                // The pulse runs on the coin and the pop on the mark around it. On separate nodes
                // the two scales multiply instead of overwriting each other.
                autoplay(picture(mark, "ui/coin", {0, 0}, 108).node(), clips::pulse("", 1.15f, 1));
                autoplay(mark, clips::popIn("", 0.5f));
            }};
}

} // namespace spellbough::cellLook
