/*
 * Builds the buttons and counters around the board during play. Each builder places its controls
 * from the word layout and binds their clicks to the display. The results are shared out between
 * two owners: the AnimationController gets the Animators that bring controls in and out, while the
 * display gets the texts and nodes it changes itself. Most buttons go through control, which does
 * the binding and the animation in one step.
 */
#include "board/ListAnswerController.h"
#include "scenes/characters/Characters.h"
#include "scenes/ingame/IngameScreens.h"
#include "scenes/widgets/Widgets.h"

#include <fmt/core.h>

namespace spellbough {

namespace {

using namespace widgets;
using Display = UIGamePlayController;

/// The controls come in from the top down, this far apart.
constexpr float stagger = 0.06f;

/// Binds a button to its handler and gives it the display's animation states.
Animator& control(Button& button, Display& display, void (Display::*handler)(), int row = 0) {
    button.onClick(display, handler);
    // The row sets the delay: row 0 starts at once, row 4 after 0.24 seconds.
    return animateControl(button.node(), stagger * static_cast<float>(row));
}

void buildCaption(Node& parent, Vec2 position, AnimationController& controls) {
    Node& shade = parent.addChild("imgbgLevel", position, {330, 120});
    shade.add<Image>(palette::glass.withAlpha(0.16f)).circle().soft(110);
    // The shade and the caption are siblings with an Animator each, so they can be moved apart
    // from one another.
    controls.imgbgLevel = animateControl(shade);

    Node& caption = heading(parent, "", position + Vec2(0, 16), 56, 400).node();
    // A child of the large caption, so it moves along with it and needs no Animator.
    heading(caption, "", {0, -56}, 32, 400).spaced(0.16f);
    controls.txtLevel = animateControl(caption);
}

void buildTopRows(Node& parent, const IngameParts& parts) {
    // The names are bound by position, so they must follow the order of the fields in IngameParts.
    const auto& [layers, board, display, controls, accent] = parts;
    const WordLayout& at = layers.layout;

    controls.btnBack =
        control(glassButton(parent, "_btnBackToMenu", "back", at.back), display, &Display::_btnBackToMenu);
    controls.btnSetting =
        control(glassButton(parent, "_btnSetting", "settings", at.settings), display, &Display::_btnSetting);
    controls.btnKnowledge =
        control(glassButton(parent, "_btnKnowledge", "sprout", at.knowledge), display, &Display::_btnKnowledge, 1);
    buildCaption(parent, at.caption, controls);

    // The shop button's first child is later taken as the coin icon for the board's links, so its
    // children must keep their order.
    const auto [shop, gold] = counterButton(parent, "_btnShop", at.gold);
    controls.btnShop = control(shop, display, &Display::_btnShop);
    display.txtGold = gold;

    // Doesn't pass through control: it has no entrance among the others and starts hidden.
    display.btnDictionary = glassButton(parent, "_btnDictionaryIngame", "book", at.dictionary)
                                .onClick(display, &Display::_btnDictionaryIngame)
                                .node()
                                .setActive(false);

    // The amount shown comes from the display's own constant, so the caption can't drift from it.
    // The hint prices below are read in the same way.
    Button& video = wideButton(parent, "_btnWatchVideo", fmt::format("+{}", Display::videoGold), at.video,
                               palette::gold, {176, 92}, "video");
    controls.btnWatchVideo = control(video, display, &Display::_btnWatchVideo, 1);
}

void buildHints(Node& parent, const IngameParts& parts) {
    const auto& [layers, board, display, controls, accent] = parts;
    const WordLayout& at = layers.layout;

    Button& random = priceButton(parent, "_btnHint", "bulb", at.hintRandom, Display::randomHintPrice);
    Button& pick = priceButton(parent, "_btnHinChoose", "target", at.hintPick, ListAnswerController::pickHintPrice);
    Button& great = priceButton(parent, "_btnHinGreat", "bolt", at.hintGreat, Display::greatHintPrice);
    controls.btnHint = control(random, display, &Display::_btnHint, 2);
    controls.btnHintChoose = control(pick, display, &Display::_btnHinChoose, 3);
    controls.btnHintGreat = control(great, display, &Display::_btnHinGreat, 4);
    // The display keeps the nodes as well, to switch a hint on or off apart from its animation.
    // The pick hint, for one, is switched back on when its overlay closes.
    display.btnHintRandom = random.node();
    display.btnHintChoose = pick.node();
    display.btnHintGreat = great.node();
}

void buildPiggyBank(Node& parent, const IngameParts& parts) {
    const auto& [layers, board, display, controls, accent] = parts;
    Button& button = plainButton(parent, "_btnPiggyBank", layers.layout.piggy, {150, 130});
    Node& bank = button.node();
    // The pig hangs on the button's face, while the tags and the badge hang on the button's node.
    display.aminPiggy = characters::piggy(*button.face, {0, 0}, 136);

    Node& countdown = tag(bank, "", {0, -84}, 164);
    // Relies on the tag's text being its first child.
    display.txtTimePicBank = countdown.child(0).get<Text>();
    // Takes the countdown's place when a payout is due.
    Node& collect = bank.addChild("collect", {0, -84}, {164, 46});
    collect.add<Image>(palette::leaf).circle();
    label(collect, "COLLECT", {0, 0}, 30, palette::white);
    autoplay(collect, clips::pulse());
    display.collectPiggy = collect;

    Node& coins = disc(bank, "badge", {34, 70}, {92, 46}, palette::gold).node();
    display.txtCountPiggybank = label(coins, "", {0, 0}, 32, palette::bark);

    // The button gets its animation states first and is hidden after that; it stays off until
    // something switches it on.
    controls.btnPiggyBank = control(button, display, &Display::_btnPiggyBank, 3);
    display.btnPiggyBank = bank.setActive(false);
    // Lies in the effects layer, outside the controls, so the coins are not tied to the button's
    // movement or visibility.
    display.parentimagegold = layer(layers.effects, "piggyCoins");
}

} // namespace

void buildHeadsUpDisplay(const IngameParts& parts) {
    const auto& [layers, board, display, controls, accent] = parts;
    // One layer holds the whole display, so the order of the calls below is also the order in
    // which the controls are stacked.
    Node& parent = layer(layers.display, "controls");
    buildTopRows(parent, parts);
    buildHints(parent, parts);
    controls.btnSwap = control(roundButton(parent, "_btnSwapWord", "shuffle", layers.layout.shuffle), display,
                               &Display::_btnSwapWord, 2);
    controls.btnWordBonus = control(roundButton(parent, "_btnShowBonusWord", "jar", layers.layout.jar), display,
                                    &Display::_btnShowBonusWord, 4);
    buildPiggyBank(parent, parts);
}

} // namespace spellbough
