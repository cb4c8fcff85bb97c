/*
 * Builds the hidden gift box popup around a GoldFlyUIControl: a dim layer, the box with twinkles,
 * a heading, and two claim buttons, one of which multiplies the gift for a video. Captions and
 * reward pictures are handed to the controller to fill in when it knows the gift. Its claimed
 * signal fades the words out.
 */
#include "core/Bridge.h"
#include "menus/GoldFlyUIControl.h"
#include "scenes/characters/Characters.h"
#include "scenes/panels/Panels.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {
namespace {

using namespace widgets;

// The path follows the parts that wideButton makes for a button with a picture, so it holds for
// the two claim buttons here, which are both given one.
Image& rewardPictureOf(const Button& button) {
    return *button.face->at("body/top/picture").get<Image>();
}

/// A sticker on the corner of the fourfold button, which says that it takes a video.
Node& addVideoBadge(const Button& button) {
    // The holder carries the tilt and the wiggle. The slab inside it is what is returned, so the
    // controller can work on the badge without touching the node that is animated.
    Node& holder = pinned(button.node(), "sticker", anchor::topRight, {-36, 4}).setRotation(-8);
    holder.add<Animator>().add("Loop", clips::wiggle());
    Node& sticker = slab(holder, "badge", {0, 0}, {190, 88}, palette::coral, 44);
    icon(sticker, "video", {-42, 3}, 54, palette::white);
    label(sticker, "×" + std::to_string(GoldFlyUIControl::videoFactor), {36, 3}, 50, palette::white);
    return sticker;
}

/// They leave at the claim, when the dim layer lifts and the grid would show through them.
void addWords(Node& parent, GoldFlyUIControl& gift) {
    Node& words = parent.addChild("words");
    heading(words, "THE JAR IS FULL!", {0, 640}, 84);
    label(words, "A gift for all those bonus words", {0, 544}, 44, palette::cream, 900);
    Animator& motion = autoplay(words, clips::fadeIn()).add("Hide", clips::fadeOut());
    gift.claimed.connect(motion, [&motion] { motion.play("Hide"); });
}

void addClaimButtons(Node& parent, GoldFlyUIControl& gift) {
    Button& fourfold = wideButton(parent, "_ClaimX2", "", {0, -290}, palette::leaf, {680, 164}, "ui/coin");
    // With advertisements turned off in the settings the button is built all the same but takes no
    // presses, which leaves the plain claim. Bridge::instance must exist by now.
    fourfold.onClick(gift, &GoldFlyUIControl::_ClaimX2).interactable = Bridge::instance->settings().ads.enabled;
    gift.btnClainX2 = fourfold.node();
    gift.txtClaimX2 = captionOf(fourfold);
    gift.ItemClaimX2 = rewardPictureOf(fourfold);
    gift.GOx4 = addVideoBadge(fourfold);

    Button& plain = wideButton(parent, "_Claim", "", {0, -490}, palette::cream, {520, 136}, "ui/coin");
    gift.btnClain = plain.onClick(gift, &GoldFlyUIControl::_Claim).node();
    gift.txtClaim = captionOf(plain);
    gift.ItemClaim = rewardPictureOf(plain);
}

} // namespace

GoldFlyUIControl& buildGiftBox(Node& parent) {
    Node& root = layer(parent, "giftBox").setActive(false);
    auto& gift = root.add<GoldFlyUIControl>();
    gift.bg = dimLayer(root);
    // With no card to stand on, the words need more darkness behind them.
    gift.bg->get<Image>()->color.a = 0.9f;

    Node& content = layer(root, "reward");
    gift.parentItem = content;
    gift.BoxAnimation = characters::giftBox(content, {0, 70}, 400);
    gift.fxGiftBox = twinkles(content, {0, 200}, {860, 700}, palette::gold).node();
    addWords(content, gift);
    addClaimButtons(content, gift);

    gift.ListSpriteTypeGift = {"ui/coin", "ui/hint_random", "ui/hint_pick", "ui/hint_great"};
    // Added after the content, so that the coins fly over the box and the buttons.
    gift.imageInstan = root.addChild("coins", {0, 220});
    gift.imageGoldFly = flyingCoin();
    return gift;
}

} // namespace spellbough
