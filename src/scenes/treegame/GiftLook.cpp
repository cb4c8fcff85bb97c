/*
 * Gives the tree game's rewards their looks: floating gift bubbles, the shining seed, the effects
 * shown when they are taken, and the toasts. Templates nest, so a gift carries its effect, and the
 * gold effect carries the flying coin. Nothing is drawn or heard until a template is instantiated.
 * Colliders are sized in world units on the root, while pictures go on a scaled child that lets
 * canvas widgets be used in the world.
 */
#include "scenes/treegame/GiftLook.h"

#include "core/SoundController.h"
#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "scenes/treegame/TreeScenery.h"
#include "scenes/widgets/GiftArt.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {
namespace {

using namespace widgets;

/// The trees are tuned to reach boxes of these sizes.
constexpr Vec2 giftBox{0.9f};
constexpr Vec2 seedBox{1.2f};
constexpr Color seedLight = Color::hex(0xdcff9a);

/// A child in which widgets, which measure in canvas units, come out at the right size for the world.
Node& drawingOn(Node& worldNode, int order = treeOrder::gifts) {
    // 210 canvas units make one world unit. A bubble's rim of 146 comes out about 0.7 wide, inside
    // the 0.9 gift box, so the touchable area reaches a little past the picture.
    constexpr float worldUnitsPerCanvasUnit = 1.f / 210;
    worldNode.sortingOrder = order;
    return worldNode.addChild("drawing").setScale(worldUnitsPerCanvasUnit);
}

// The ring grows from 0.4 of its diameter to the whole by 0.6, and fades out over the same
// stretch. For a diameter of 340 that is from 136 to 340.
void addRipple(Node& drawing, float diameter, Color color) {
    Node& ring = disc(drawing, "ripple", {0, 0}, Vec2(diameter), color).outlined(8).node();
    autoplay(ring, Clip().scale({}, {{0, 0.4f}, {0.6f, 1, Ease::OutCubic}}).alpha({}, {{0.1f, 1}, {0.6f, 0}}));
}

Template coinToCounter() {
    return {
        "flying coin", [](Node& root) {
            Node& coin = picture(drawingOn(root, treeOrder::flyingCoin), "ui/coin", {0, 0}, 96).node();
            // The clip handles size and fading, not travel: the coin swells to 1.35, shrinks to
            // 0.7, and is gone at 1.4.
            autoplay(coin, Clip().scale({}, {{0, 1}, {0.25f, 1.35f}, {1.3f, 0.7f}}).alpha({}, {{1.1f, 1}, {1.4f, 0}}));
        }};
}

/// The bubble bursts. Gold flies to its counter, and a hint floats away.
Template giftEffect(TypeGift type) {
    return {"gift effect", [type](Node& root) {
                // Inside the lambda, so the sound plays when the effect appears and not when the
                // template is made.
                SoundController::playOnce(&SoundClips::GiftClaim);
                Node& drawing = drawingOn(root);
                addRipple(drawing, 340, palette::white);
                sparkleBurst(drawing, {0, 0}, 190);
                if (type == TypeGift::Gold) {
                    // EfGO has to be set before MoveToGold is called, as it holds the coin to be
                    // sent. The return then skips the floating picture, which is for hints.
                    auto& coin = root.addChild("coin").add<RewardItem>();
                    coin.EfGO = coinToCounter();
                    coin.MoveToGold();
                    return;
                }
                // The hint rises 170 canvas units, about 0.8 in the world, and starts to fade
                // halfway.
                autoplay(picture(drawing, giftArt(type), {0, 0}, 100).node(),
                         clips::pop({}, 1.5f).y({}, {{0, 0}, {1, 170}}).alpha({}, {{0.5f, 1}, {1, 0}}));
            }};
}

Template gift(TypeGift type) {
    return {"gift", [type](Node& root) {
                root.add<BoxCollider>(giftBox).isTrigger = true;
                root.add<RewardItem>().EFGift = giftEffect(type);
                giftBubble(drawingOn(root), giftArt(type), {0, 0});
            }};
}

void buildSeedFlash(Node& root) {
    SoundController::playOnce(&SoundClips::LevelNhanVat);
    Node& drawing = drawingOn(root);
    addRipple(drawing, 900, seedLight);
    sparkleBurst(drawing, {0, 0}, 420, seedLight);
}

void buildSeed(Node& root) {
    root.add<BoxCollider>(seedBox).isTrigger = true;
    auto& item = root.add<RewardItem>();
    item.EfTreeHatGiong = {"seed flash", buildSeedFlash};
    item.EfGO = {"seed leaves", [](Node& effect) {
                     confettiBurst(drawingOn(effect), {0, 0});
                     // The fade is on the effect's root, so it takes the whole burst with it,
                     // between 1.2 and 1.7.
                     autoplay(effect, Clip().alpha({}, {{1.2f, 1}, {1.7f, 0}}));
                 }};
    // At 1.4 times its size the seed's picture of 116 is about 0.77 world units across, within the
    // 1.2 box.
    shiningSeed(drawingOn(root), {0, 0}).setScale(1.4f);
}

Template toast(TypeGift type) {
    return {"toast", [type](Node& root) {
                // The plate comes first so that the label and the picture lie on top of it.
                slab(root, "plate", {0, 0}, {290, 116}, palette::cream, 58);
                label(root, "", {48, 3}, 58, palette::ink, 150);
                autoplay(picture(root, giftArt(type), {-84, 4}, 88).node(), clips::popIn());
            }};
}

} // namespace

Node& giftBubble(Node& parent, Art art, Vec2 position) {
    Node& root = parent.addChild("bubble", position);
    // The bobbing is applied to this inner node, so the returned root keeps the position it was
    // given and callers can move it freely.
    Node& body = root.addChild("body");
    glow(body, {0, 0}, 300, palette::cream.withAlpha(0.4f));
    disc(body, "film", {0, 0}, {146, 146}, palette::white.withAlpha(0.16f));
    disc(body, "rim", {0, 0}, {146, 146}, palette::white.withAlpha(0.85f)).outlined(4);
    picture(body, art, {0, 0}, 96);
    // Each to a beat of its own, or the whole sky would heave.
    autoplay(body, clips::bob({}, 8, engine().cosmeticRandom().range(2.2f, 3.4f)));
    return root;
}

Node& shiningSeed(Node& parent, Vec2 position) {
    Node& root = parent.addChild("seed", position);
    lightRays(root, {0, 0}, 400, seedLight.withAlpha(0.4f));
    // Glow and seed are animated separately and the root not at all, which is why buildSeed can
    // scale the root without a clip overriding it.
    autoplay(glow(root, {0, 0}, 330, seedLight.withAlpha(0.7f)).node(), clips::pulse({}, 1.15f, 2.4f));
    autoplay(picture(root, "ui/seed", {0, 0}, 116).node(), clips::bob({}, 6));
    twinkles(root, {0, 0}, {200, 200}, seedLight);
    return root;
}

// Fills in the hub's templates without building anything, so it should run before the hub hands
// out its first reward.
void giveGiftTemplates(RewardController& hub) {
    hub.RewardGold = gift(TypeGift::Gold);
    hub.RewardHinRandom = gift(TypeGift::HintRandom);
    hub.RewardHinChosse = gift(TypeGift::HintPick);
    hub.RewardHinGreat = gift(TypeGift::HintGreat);
    hub.HatgiongTree = {"seed", buildSeed};
}

GiftTreeController& buildToasts(Node& canvas) {
    // A plate 290 wide centred on this point ends 38 units short of the canvas's right edge (183 -
    // 145). Changing the plate's width in toast() means adjusting the offset here.
    Node& holder = pinned(canvas, "toasts", anchor::topRight, {-183, -230 - GiftTreeController::toastHeight});
    auto& toasts = holder.add<GiftTreeController>();
    // The controller's own node is also the parent for the toasts.
    toasts.ParentGift = holder;
    toasts.ItemGiftGold = toast(TypeGift::Gold);
    toasts.ItemGiftHintRandom = toast(TypeGift::HintRandom);
    toasts.ItemGiftHitChoose = toast(TypeGift::HintPick);
    toasts.ItemGiftHinGreat = toast(TypeGift::HintGreat);
    return toasts;
}

} // namespace spellbough
