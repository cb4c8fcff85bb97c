/*
 * Builds the shop popup with two pages, a standing gold offer and a "before you go" video offer,
 * under one inactive root. Both pages get their watch button from the same helper and send their
 * clicks to one ShopInGamePlay. The root also holds the gold counter and a burst of coins, which
 * the shop's rewarded signal sets off.
 */
#include "core/Bridge.h"
#include "ingame/UIGamePlayController.h"
#include "menus/ShopInGamePlay.h"
#include "scenes/characters/Characters.h"
#include "scenes/characters/Rig.h"
#include "scenes/panels/Panels.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {
namespace {

using namespace widgets;

constexpr Vec2 pagePosition{0, -50};
constexpr Vec2 pageSize{860, 1020};

// Both pages quote the amount through this, so their texts follow the constant.
std::string videoGold() {
    return std::to_string(UIGamePlayController::videoGold);
}

// With ads disabled in the settings the button is still shown but can't be pressed. The setting is
// read when the page is built, so Bridge::instance has to exist by then.
Button& watchButton(Node& page, ShopInGamePlay& shop, float y) {
    Button& button = wideButton(page, "_btnWatchVideo", "WATCH", {0, y}, palette::leaf, wideButtonSize, "video");
    button.onClick(shop, &ShopInGamePlay::_btnWatchVideo).interactable = Bridge::instance->settings().ads.enabled;
    return button;
}

Node& buildShopPage(Node& root, ShopInGamePlay& shop, Color accent) {
    Node& page = card(root, "SHOP", pagePosition, pageSize, accent);
    Node& offer = panel(page, "offer", {0, 80}, {740, 620}, palette::sand, 44).node();
    lightRays(offer, {0, 80}, 460, palette::gold.withAlpha(0.7f));
    glow(offer, {0, 80}, 440, palette::white.withAlpha(0.7f));
    autoplay(picture(offer, "ui/coin_pile", {0, 84}, 340).node(), clips::bob());
    twinkles(offer, {0, 100}, {480, 300});
    label(offer, "+" + videoGold() + " GOLD", {0, -142}, 84);
    label(offer, "for every video you watch", {0, -236}, 42, palette::slate, 680);
    // Of the two watch buttons, this is the one the controller keeps hold of.
    shop.btnShop = watchButton(page, shop, -356).node();
    closeButton(page, "Close").onClick(shop, &ShopInGamePlay::Close);
    return page;
}

Node& buildVideoPage(Node& root, ShopInGamePlay& shop, Color accent) {
    Node& page = card(root, "FREE GOLD", pagePosition, pageSize, accent);
    lightRays(page, {0, 170}, 520, palette::gold.withAlpha(0.5f));
    characters::startWith(characters::piggy(page, {0, 170}, 340), "on");
    shop.videoPageEffect = twinkles(page, {0, 190}, {560, 320}, palette::gold).node();
    paragraph(page, "Before you go: one short video\nearns you " + videoGold() + " gold.", {0, -86}, {740, 130}, 46);
    watchButton(page, shop, -262);
    textButton(page, "Close:1", "NO, THANKS", {0, -410}).onClick(shop, &ShopInGamePlay::Close);
    closeButton(page, "Close").onClick(shop, &ShopInGamePlay::Close);
    return page;
}

} // namespace

ShopInGamePlay& buildShop(Node& parent, Color accent) {
    Node& root = layer(parent, "shop").setActive(false);
    auto& shop = root.add<ShopInGamePlay>();
    // Added before the pages, so that it lies behind them.
    dimLayer(root);
    shop.shopPage = buildShopPage(root, shop, accent);
    shop.videoPage = buildVideoPage(root, shop, accent);

    // The purse stands above the page: -50 + 510 + 190 puts it at y 650, 190 units over the page's
    // top edge.
    Node& purse = root.addChild("purse", pagePosition + Vec2(0, pageSize.y / 2 + 190)).setScale(1.3f);
    const auto [counter, gold] = counterPill(purse, "gold", {0, 0});
    counter.get<Image>()->color = mix(palette::ink, palette::slate, 0.35f);
    shop.txtGold = gold;
    shop.goldCounter = counter.add<Animator>().add("Click", clips::pop());

    // The confetti is restyled into coins, in white so that the picture keeps its own colours.
    // With playOnEnable off, opening the shop doesn't set it off, and the rewarded signal below
    // plays it.
    ParticleEmitter& coins = confettiBurst(root, pagePosition + Vec2(0, 170), 24);
    coins.style.pictures = {"ui/coin"};
    coins.style.colors = {palette::white};
    coins.style.sizeRange = {48, 76};
    coins.style.playOnEnable = false;
    shop.rewarded.connect(shop, [&shop] { shop.AnimationScale(); });
    shop.rewarded.connect(coins, &ParticleEmitter::play);
    return shop;
}

} // namespace spellbough
