/*
 * Builds three popup cards in the popup layer and hands them, hidden, to the in-game display
 * controller. The builders share one path: make the card, fill it, bind its button to a close
 * method of the controller, then store the inactive root in a panel member and register it with
 * the popup watcher. The challenge card also takes over a node that belongs to the board, so the
 * board must be built before these popups.
 */
#include "board/WinSettlement.h"
#include "scenes/characters/Characters.h"
#include "scenes/ingame/IngameScreens.h"
#include "scenes/widgets/Widgets.h"

#include <fmt/core.h>

namespace spellbough {

namespace {

using namespace widgets;
using Display = UIGamePlayController;

void buildLevel12Gift(const IngameParts& parts) {
    const auto [root, card] = popup(parts.layers.popups, "A GIFT FOR YOU", {820, 1020}, parts.accent);
    lightRays(card, {0, 130}, 640, palette::gold.withAlpha(0.5f));
    characters::giftBox(card, {0, 80}, 290).play("idle_coin");
    twinkles(card, {0, 170}, {560, 380}, palette::gold);
    picture(card, "ui/coin", {-104, -146}, 92);
    label(card, std::to_string(Display::level12Gold), {48, -146}, 100);
    label(card, "Well played! Spend it on hints.", {0, -244}, 42, palette::slate, 720);
    wideButton(card, "_btnClosePanelLevel12", "COLLECT", {0, -384}, palette::leaf)
        .onClick(parts.display, &Display::_btnClosePanelLevel12);

    // Hangs from the root and not from the card, so its position is measured in the root's space.
    parts.display.imageInstan = root.addChild("coins", {0, 120});
    // setActive returns the node, so one statement both hides the popup and stores it.
    parts.display.panelGiftLevel12 = root.setActive(false);
    parts.display.popups->watch(root);
}

void buildPiggyIntroduction(const IngameParts& parts) {
    const auto [root, card] = popup(parts.layers.popups, "PIGGY BANK", {820, 1060}, parts.accent);
    lightRays(card, {0, 200}, 560, palette::gold.withAlpha(0.5f));
    characters::piggy(card, {0, 200}, 360).play("on");
    // The limit here and the starting coins below are formatted from constants, so the sentences
    // stay true when the amounts change.
    paragraph(card,
              fmt::format("Every new level you win drops coins in, up to {}. Empty it once a day.", piggyCapacity),
              {0, -90}, {680, 180});
    label(card, fmt::format("Here are {} to start you off!", Display::piggyStartingCoins), {0, -244}, 44, palette::leaf,
          720);
    wideButton(card, "_btnClosePanelPiggyBank", "GREAT!", {0, -400}, palette::leaf)
        .onClick(parts.display, &Display::_btnClosePanelPiggyBank);
    parts.display.PanelPiggyBank = root.setActive(false);
    parts.display.popups->watch(root);
}

/// The card covers the wheel, which leaves the coins on the grid in view.
void buildChallengeIntroduction(const IngameParts& parts) {
    const auto [root, card] = popup(parts.layers.popups, "CHALLENGE WORD", {860, 580}, parts.accent);
    card.setPosition(parts.layers.layout.wheel);
    picture(card, "ui/coin_pile", {-276, 60}, 210);
    paragraph(card, "This word crosses no other. Find it and every coin on it is yours!", {116, 56}, {520, 220}, 42)
        .aligned(anchor::left);
    wideButton(card, "_btnClosepanelChallegne", "GOT IT", {0, -170}, palette::leaf, {460, 136})
        .onClick(parts.display, &Display::_btnClosepanelChallegne);

    // The board built this node. Under the popup's root it appears and disappears with the card,
    // so nothing else has to switch it.
    parts.board.ParenTutChangleWord.setParent(&root, Node::Keep::Local);
    parts.display.panelChallegne = root.setActive(false);
    parts.display.popups->watch(root);
}

} // namespace

void buildOneTimePopups(const IngameParts& parts) {
    buildChallengeIntroduction(parts);
    buildPiggyIntroduction(parts);
    buildLevel12Gift(parts);
}

} // namespace spellbough
