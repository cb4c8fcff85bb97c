/*
 * Builds the tutorial panel: a guided first level with two swipes to copy, and four cards that
 * introduce buttons of the play screen. The pieces are stored in TutorialController's members, and
 * the cards' close buttons call back into it. The order of the panel's children matters: the dim
 * layer comes first and the cards layer second, because buildCard finds the latter by its index.
 * The nodes of level 1 follow them.
 */
#include "ingame/TutorialController.h"
#include "ingame/WinController.h"
#include "scenes/characters/Characters.h"
#include "scenes/ingame/DottedPath.h"
#include "scenes/ingame/IngameScreens.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {

namespace {

using namespace widgets;

/// Puts the cards over the praise and the letters in flight, which may still be up when the bonus jar is presented.
constexpr int cardOrder = 1;

/// Halfway between level 1's three rows of cells and the word strip, so that it covers neither.
Node& buildInstruction(Node& parent, const WordLayout& layout, const std::string& instruction) {
    const float gridBottom = layout.grid.center().y - 280;
    const float stripTop = layout.strip.y + 42;
    // Midway between the two edges, raised by 2. A grid centre at 200 and a strip at -242 give
    // edges at -80 and -200 and a plate at -138, which spans -186 to -90 and touches neither.
    Node& plate = slab(parent, "instruction", {0, (gridBottom + stripTop) / 2 + 2}, {840, 96}, palette::cream, 48);
    label(plate, instruction, {0, 3}, 48, palette::ink, 780);
    autoplay(plate, clips::popIn());
    return plate.setActive(false);
}

Node& buildPath(Node& parent, std::array<int, 3> keys, Color color) {
    Node& path = layer(parent, "path").setActive(false);
    path.add<DottedPath>(keys, color);
    return path;
}

void buildLevel1(Node& panel, TutorialController& tutorial, const IngameParts& parts) {
    tutorial.tranBgTut = layer(panel, "background");
    Node& shade = dimLayer(*tutorial.tranBgTut);
    shade.get<Image>()->color.a = 0.55f;
    autoplay(shade, clips::fadeIn());
    // Only the shade is switched off. The layer around it stays active and serves as the
    // container.
    tutorial.bgTutorial = shade.setActive(false);
    tutorial.goUI = parts.board.goUI;
    tutorial.tranUINormal = parts.layers.board;
    // Added after the background, so that what is placed in it draws in front of the shade. The
    // instructions, paths and hands come later still and lie over both.
    tutorial.tranUIRun = layer(panel, "playArea");

    tutorial.GOTextLevel1 = buildInstruction(panel, parts.layers.layout, "Swipe the letters to spell CAT");
    tutorial.GOTextLevel1Step2 = buildInstruction(panel, parts.layers.layout, "Well done! Now swipe ACT");
    tutorial.GONetdut = buildPath(panel, TutorialController::step1Keys, parts.accent);
    tutorial.GONetdutStep2 = buildPath(panel, TutorialController::step2Keys, parts.accent);
    tutorial.imageHand = characters::hand(panel, {0, 0}).node().setActive(false);
    tutorial.imageHandStep2 = characters::hand(panel, {0, 0}).node().setActive(false);
}

/// A card fills the screen, so that the buttons it borrows can stay where they are.
struct Card {
    // Switched on and off as a whole. Glows and pointers hang here, because the buttons they mark
    // lie outside the sheet.
    Node& root;
    // The visible panel, which holds the icons, the sentences and the close button.
    Node& sheet;
};

Card buildCard(TutorialController& tutorial, const IngameParts& parts, const std::string& title, float height,
               const std::string& closeName, void (TutorialController::*close)(), const std::string& caption) {
    // Child 1 is the "cards" layer only because buildTutorials adds it directly after the dim
    // layer. Another child put in before it would send the cards to the wrong parent.
    Node& root = layer(tutorial.node().child(1), title).setActive(false);
    const float bottom = parts.layers.layout.shuffle.y + 250;
    // The lower edge stays 250 above the shuffle button and a taller card grows upward. At a
    // height of 690 the centre is 345 above that edge. The close button is placed from the same
    // edge, 116 above it at any height.
    Node& sheet = card(root, title, {0, bottom + height / 2}, {860, height}, parts.accent);
    autoplay(sheet, clips::popIn());
    wideButton(sheet, closeName, caption, {0, 116 - height / 2}, palette::leaf, {460, 136}).onClick(tutorial, close);
    return {root, sheet};
}

/// An icon with a sentence beside it.
void explain(const Card& card, const std::string& iconName, const std::string& sentence, float y, Color accent) {
    icon(disc(card.sheet, "sample", {-300, y}, {132, 132}, accent).node(), iconName, {0, 0}, 76,
         palette::textOn(accent));
    paragraph(card.sheet, sentence, {90, y}, {570, 170}, 42).aligned(anchor::left);
}

/// Lights up the place of a borrowed button and points at it from the middle of the screen.
void pointAt(const Card& card, Vec2 button) {
    autoplay(glow(card.root, button, 340, palette::gold.withAlpha(0.85f)).node(), clips::pulse("", 1.2f));
    // The sign points toward the middle of the screen. A button at x = -400 gives 1: the pointer
    // stands at -260 and the down arrow is turned by -90 to face left. A button at 400 gives the
    // mirror image, and x = 0 counts as the right side.
    const float inward = button.x < 0 ? 1 : -1;
    Node& pointer = card.root.addChild("pointer", button + Vec2(inward * 140, 0)).setRotation(inward * -90);
    autoplay(icon(pointer, "down", {0, 0}, 104, palette::gold).node(), clips::bob("", 16, 0.9f));
}

void mentionFreeHint(const Card& card) {
    label(card.sheet, "Your first one is free!", {0, -44}, 44, palette::leaf);
}

void buildCards(TutorialController& tutorial, const IngameParts& parts) {
    using Tutorial = TutorialController;
    const WordLayout& at = parts.layers.layout;

    // The one card that presents two buttons, so it is the tallest and has two rows and two
    // pointers.
    const Card help =
        buildCard(tutorial, parts, "NEED A HAND?", 690, "_btnCloseLEvel5", &Tutorial::_btnCloseLEvel5, "GOT IT");
    explain(help, "shuffle", "Shuffle the wheel to spot new words. It's free!", 150, parts.accent);
    explain(help, "bulb", "A hint reveals one letter of the grid.", -24, parts.accent);
    pointAt(help, at.shuffle);
    pointAt(help, at.hintRandom);
    // The root is stored and not the sheet, so that the glows and pointers come and go with the
    // card.
    tutorial.Level5 = help.root;

    const Card jar =
        buildCard(tutorial, parts, "BONUS WORD!", 540, "_btnCloseWordBonus", &Tutorial::_btnCloseWordBonus, "GOT IT");
    explain(jar, "jar", "Words that aren't in the grid go into the jar. Fill it to win coins!", 60, parts.accent);
    pointAt(jar, at.jar);
    tutorial.WordBonus = jar.root;

    // This card and the next share a height and a layout: one row at 106, with the line about the
    // free hint below it at -44.
    const Card pick =
        buildCard(tutorial, parts, "PICK A CELL", 620, "_btnCloseHintChoose", &Tutorial::_btnCloseHintChoose, "CLAIM");
    explain(pick, "target", "A new hint: choose any cell to reveal its letter.", 106, parts.accent);
    mentionFreeHint(pick);
    pointAt(pick, at.hintPick);
    tutorial.HintChoose = pick.root;

    const Card great =
        buildCard(tutorial, parts, "GREAT HINT", 620, "_btnCloseHintGreat", &Tutorial::_btnCloseHintGreat, "CLAIM");
    explain(great, "bolt", "A new hint: reveal five letters in a flash.", 106, parts.accent);
    mentionFreeHint(great);
    pointAt(great, at.hintGreat);
    tutorial.HintGreat = great.root;
}

} // namespace

void buildTutorials(const IngameParts& parts) {
    Node& panel = layer(parts.layers.display, "PanelTutorial").setActive(false);
    auto& tutorial = panel.add<TutorialController>();
    parts.display.PanelTutorial = tutorial;

    Node& dim = dimLayer(panel).setActive(false);
    dim.sortingOrder = cardOrder;
    // A card comes and goes with its dim layer.
    parts.display.popups->watch(dim);
    // It has the same sorting order as the dim layer, and lies in front of it by being the later
    // sibling.
    layer(panel, "cards").sortingOrder = cardOrder;
    buildLevel1(panel, tutorial, parts);
    buildCards(tutorial, parts);
    // Dereferences PanelWin, so the win panel has to be assigned before the tutorials are built.
    parts.display.PanelWin->tutorial = panel;
}

} // namespace spellbough
