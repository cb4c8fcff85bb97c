/*
 * Fills a popup with a scrolling word list above a progress bar and its reward. The
 * ExtraController on the popup's root is added before the contents, because both halves store
 * their changing pieces in it: the row holder and row template, the note, the fill, the bar's text
 * and the reward. The panel is switched off once it is complete.
 */
#include "scenes/word/BonusPanelLook.h"

#include "board/BonusJar.h"
#include "board/ExtraController.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {

namespace {

using namespace widgets;

// Serves as the grid's cell size and sets the label's width. Two columns with their gap take 678
// of the list's 720 units; a third would need 1026.
constexpr Vec2 rowSize{330, 84};

void buildRow(Node& node) {
    node.add<Image>(palette::cream).circle();
    label(node, "", {0, 0}, 46, palette::ink, rowSize.x - 40).spaced(0.06f);
}

void addList(Node& card, ExtraController& extra) {
    Node& well = panel(card, "well", {0, 100}, {740, 560}).node();
    extra.parentItem = scrollList(well, "words", {0, 0}, {720, 536}, rowSize, 18).content;
    extra.ItemWord = {"BonusWordRow", buildRow};

    // A sibling of the list rather than a row in it, so the grid does not place it and it can be
    // switched on its own.
    Node& note = well.addChild("empty");
    icon(note, "jar", {0, 100}, 170, palette::slate);
    paragraph(note, "Words that are not in the grid go into this jar. Can you find one?", {0, -100}, {600, 180}, 42,
              palette::slate);
    extra.emptyNote = note;
}

void addProgress(Node& card, ExtraController& extra) {
    label(card, "Fill the jar to earn a gift", {0, -258}, 42, palette::ink, 720);
    // The bar runs from x = -370, level with the well's left edge, to 198; the coin picture starts
    // at 225.
    const auto [track, fill] = progressBar(card, "bar", {-86, -372}, {568, 76}, palette::gold, palette::sand);
    extra.Slide = fill;
    extra.txtSlide = label(track, "", {0, 0}, 44);

    Node& reward = card.addChild("reward", {300, -362});
    autoplay(picture(reward, "ui/coin_pile", {0, 14}, 150).node(), clips::pulse());
    // Reads the amount from the constant, so the tag follows when the reward changes.
    tag(reward, "+" + std::to_string(bonusJar::rewardGold), {0, -56}, 110);
    extra.RewardGO = reward;
}

} // namespace

Node& buildBonusPanel(Node& parent, Color accent) {
    auto [root, card] = popup(parent, "BONUS WORDS", {860, 1000}, accent);
    // Needs the card in place as the root's child 1, which popup has just seen to.
    animatePopup(root);
    auto& extra = root.add<ExtraController>();
    addList(card, extra);
    addProgress(card, extra);
    closeButton(card, "_btnBack").onClick(extra, &ExtraController::_btnBack);
    return root.setActive(false);
}

} // namespace spellbough
