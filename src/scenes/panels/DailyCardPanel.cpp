/*
 * Builds the daily lucky card panel: three cards to pick from, then a stage with the scratch foil,
 * fireworks and reward buttons, and a thank-you card. The builders store their nodes in one
 * DailyGiftController, and the parts react to its signals instead of calling each other. On dealt,
 * the foil, the buttons and the gold counter are made ready for a new card. On uncovered the
 * remaining foil peels off, and on collected Done replaces Collect while confetti and, for a gold
 * prize, coins start.
 */
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/ui/ScratchMask.h"
#include "menus/DailyGiftController.h"
#include "menus/GoldController.h"
#include "menus/ScratchEfController.h"
#include "scenes/characters/Characters.h"
#include "scenes/characters/Rig.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/panels/Panels.h"
#include "scenes/widgets/Widgets.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/TextAminRunWord.h"

namespace spellbough {
namespace {

using namespace widgets;
using Panel = DailyGiftController;

constexpr Vec2 foilPosition{0, -432};
// Shifts the open card so that its reward area lands exactly under the foil. Move the foil by
// foilPosition, and the card follows.
constexpr Vec2 openCardPosition = foilPosition - characters::luckyCardRewardPosition;
constexpr Vec2 cardPositions[] = {{-330, -90}, {0, -40}, {330, -90}};
constexpr float markDiameter = 124;
/// The usual dark glass would be lost on the night backdrop.
constexpr Color nightGlass = palette::white.withAlpha(0.14f);

/// The open card grows with a tall screen, for as long as its width fits.
float stageScale(Vec2 canvas) {
    // The smaller ratio wins. On a tall canvas that is the width, where the card plus 30 of its
    // own units on either side fills the canvas. A canvas shorter than the reference screen gives
    // a scale below 1.
    return std::min(canvas.y / referenceScreen.y, canvas.x / (characters::openLuckyCardSize.x + 60));
}

/// A prize's picture beside two lines, of which the first is child 0.
Template prize(const char* art, const char* amount, const char* name) {
    // The lambda runs later and copies just the pointers, so the arguments must outlive the
    // template, as string literals do.
    return {name, [=](Node& item) {
                label(item, amount, {122, 30}, 112, palette::ink, 270);
                label(item, name, {122, -66}, 36, palette::slate, 280).spaced(0.08f);
                glow(item, {-136, 0}, 290, palette::white);
                autoplay(picture(item, art, {-136, 0}, 190).node(), clips::pulse());
            }};
}

// Builds the picking stage. The position of a card in cardPositions is its number throughout: in
// the button's name, in the _btnClaim call and in both lists of the panel.
void buildCardRow(Node& area, Panel& panel) {
    Node& row = layer(area, "cards");
    panel.ContentChoose = row;
    Node& invitation = row.addChild("invitation");
    lightRays(invitation, {0, -50}, 1300, palette::gold.withAlpha(0.22f));
    twinkles(invitation, {0, -50}, {1000, 760}, palette::gold);
    label(invitation, "Pick a card!", {0, 330}, 72, palette::gold);
    paragraph(invitation, "Each one hides a word to learn\nand a prize to scratch free.", {0, -470}, {900, 140}, 46,
              palette::cream);

    // The words of all the gift days, handed to each of the three cards, so the gift data must be
    // loaded before the panel is built.
    std::vector<std::string> words;
    words.reserve(GameManager::currentDataDailyGift.ListDailyGift.size());
    for (const GiftInDay& day : GameManager::currentDataDailyGift.ListDailyGift) words.push_back(day.Word);
    for (int i = 0; i < std::ssize(cardPositions); ++i) {
        Button& card = characters::luckyCard(row, "_btnClaim:" + std::to_string(i), cardPositions[i], words);
        // The index is captured by value, because the loop variable is gone by the time of a
        // click.
        card.onClick(panel, [&panel, i] { panel._btnClaim(i); });
        Node& skeleton = card.node().child(0);
        // The deal sets the cards floating one after another.
        skeleton.get<Animator>()->defaultState.clear();
        // Relies on the child order that luckyCard builds: the skeleton is child 0 of the card,
        // and this is the skeleton's child 1.
        skeleton.child(1).add<TextAminRunWord>();
        panel.ListGoButtonChoose.emplace_back(card.node());
        // The place that the card was built at, kept at the same index as its node in
        // ListGoButtonChoose.
        panel.ListVectorPtision.push_back(cardPositions[i]);
    }
    // Gold starts with an empty amount because it differs from gift to gift, while the two hints
    // have a fixed "+1".
    panel.itemGold = prize("ui/coin_pile", "", "GOLD");
    panel.itemHinRandom = prize("ui/hint_random", "+1", "HINT");
    panel.itemHinPick = prize("ui/hint_pick", "+1", "PICK A CELL");
}

ParticleStyle foilFlakes() {
    ParticleStyle style;
    style.pictures = {"ui/sparkle"};
    style.colors = {palette::gold, Color::hex(0xeda623), Color::hex(0xffe08a)};
    // Tied to the size of the scratch mark, so that the flakes come from about where the foil is
    // being rubbed: half of 124 is 62.
    style.area = Vec2(markDiameter / 2);
    style.speedRange = {80, 380};
    style.lifetimeRange = {0.4f, 0.8f};
    style.sizeRange = {18, 42};
    style.spinRange = {-300, 300};
    style.gravity = {0, -1300};
    // Flakes come from emitAt as the foil is scratched, not when the node is switched on.
    style.playOnEnable = false;
    return style;
}

// Stacks the foil, the flakes and the rubbing hand over the open card's reward area, and ties the
// scratching to the panel. The foil and the prompt are captured by reference, and they live under
// the same root as the receivers.
void buildFoil(Node& stage, Panel& panel) {
    Node& root = stage.addChild("scratch", foilPosition, characters::luckyCardRewardSize);
    Node& foil = layer(root, "foil");
    foil.add<ScratchMask>(Art("ui/foil"));
    Node& prompt = label(foil, "SCRATCH ME", {0, 0}, 60, palette::bark).spaced(0.08f).node();
    autoplay(prompt, clips::pulse());
    auto& motion = foil.add<Animator>();
    // The foil drops from 1.25 to its own size in a quarter of a second and is opaque after 0.06
    // seconds, so the prize beneath is covered almost at once.
    motion.add("Land", Clip().scale("", {{0, 1.25f}, {0.25f, 1, Ease::OutBack}}).alpha("", {{0, 0.4f}, {0.06f, 1}}));
    motion.add("Peel", Clip().scale("", {{0, 1}, {0.35f, 1.15f}}).alpha("", {{0, 1}, {0.35f, 0}}));
    motion.defaultState = "Land";
    auto& flakes = root.addChild("flakes").add<ParticleEmitter>(foilFlakes());

    auto& scratch = root.add<ScratchEfController>();
    scratch.currrent = panel;
    // A mark has the diameter that the flakes are sized by, so change markDiameter and not this
    // line alone.
    scratch.maskPrefab = {"ScratchMark", [](Node& mark) { mark.setSize(Vec2(markDiameter)).add<ScratchMark>(); }};
    scratch.hint = characters::startWith(characters::hand(root, {0, -20}), "rub").node();
    // Each reported point gives two flakes, and the first one also takes away the prompt, which
    // stays off until the next deal.
    scratch.scratched.connect(flakes, [&flakes, &prompt](Vec2 point) {
        flakes.emitAt(point, 2);
        prompt.setActive(false);
    });
    panel.scratchGO = root;

    // What foil is left would hide the prize that Collect now offers.
    panel.uncovered.connect(scratch, [&scratch, &motion] {
        // The clip fades the foil out over 0.35 seconds. Scratching is switched off at the same
        // time, so it does not go on while the foil leaves.
        motion.play("Peel");
        scratch.setEnabled(false);
    });
    // Undoes for the next card what scratching and uncovering switched off: the prompt and the
    // scratch controller.
    panel.dealt.connect(scratch, [&scratch, &prompt] {
        scratch.setEnabled(true);
        prompt.setActive(true);
    });
}

// The smaller burst and the confetti hang under the first burst, so the panel can handle the whole
// firework through one node.
Node& firework(Node& stage, Vec2 position, Color color) {
    Node& root = sparkleBurst(stage, position, 300, color).node();
    sparkleBurst(root, {0, 0}, 170, palette::white);
    confettiBurst(root, {0, 0}, 20).style.lifetimeRange = {0.75f, 1};
    return root;
}

/// Collect gives way to Done, so that the same spot finishes the job. Done takes presses once it has grown in, so that
/// the second click of a double click on Collect does not close the card as well.
void buildRewardButtons(Node& stage, Panel& panel) {
    constexpr float doneGrowingSeconds = 0.5f;
    Node& row = stage.addChild("uncovered", {0, -796});
    panel.ContentUnLockCard = row;
    constexpr Vec2 position{-86, 0};
    constexpr Vec2 size{590, 150};
    Button& collect = wideButton(row, "CollectGift", "COLLECT", position, palette::leaf, size);
    collect.onClick(panel, &Panel::CollectGift);
    Button& done = wideButton(row, "_btnBack:1", "DONE", position, palette::cream, size, "check");
    done.onClick(panel, &Panel::_btnBack);
    Button& like = roundButton(row, "_btnLike", "heart", {310, 0}, palette::coral, 140);
    // Finds the heart by its path inside the button's face, so this must change along with the
    // names that roundButton gives its parts.
    panel.iconlike = like.onClick(panel, &Panel::_btnLike).face->at("body/top/icon");

    // Both buttons are active as built. It is this signal that hides Done the first time, and that
    // brings Collect back for later cards.
    panel.dealt.connect(panel, [&collect, &done] {
        collect.node().setActive(true);
        done.node().setActive(false);
    });
    panel.collected.connect(panel, [&collect, &done](const DailyGiftOneDay&) {
        collect.node().setActive(false);
        growIn(done.node(), doneGrowingSeconds);
        // Uses the same duration as the growing, so that presses begin when the button has reached
        // its full size.
        takePressesOnceIn(done.node(), doneGrowingSeconds);
    });
}

void buildThanks(Node& area, Panel& panel) {
    Node& thanks = card(area, "THANK YOU!", {0, -40}, {820, 860});
    lightRays(thanks, {0, 130}, 500, palette::coral.withAlpha(0.3f));
    autoplay(icon(thanks, "heart", {0, 130}, 260, palette::coral).node(), clips::pulse("", 1.12f, 0.9f));
    paragraph(thanks, "We're glad you like it!\nThere is a new card every day.", {0, -120}, {720, 130}, 46);
    wideButton(thanks, "_btnBack:1", "OK", {0, -300}, palette::leaf, {420, 140}).onClick(panel, &Panel::_btnBack);
    panel.ContentLike = thanks;
}

Button& cornerButton(Node& area, const char* name, const char* iconName, Vec2 corner, Vec2 position) {
    Button& button = glassButton(area, name, iconName, position);
    button.node().setAnchor(corner);
    button.face->at("glass").get<Image>()->color = nightGlass;
    return button;
}

void buildTopRow(Node& area, Panel& panel) {
    cornerButton(area, "_btnBack", "back", anchor::topLeft, {cornerInset, -cornerInset})
        .onClick(panel, &Panel::_btnBack);
    // The book sits 130 lower than the Back button, since the gold counter takes the top right
    // corner.
    panel.btnDic = cornerButton(area, "_btnDictionary", "book", anchor::topRight, {-cornerInset, -cornerInset - 130})
                       .onClick(panel, &Panel::_btnDictionary)
                       .node();
}

// Builds the panel's own gold counter at the place where the menu screens have theirs, with the
// coins that fly to it. The foil marks where the coins start.
void buildPurse(Node& area, Panel& panel, Node& foil) {
    const Counter purse = counterPill(area, "gold", goldCounterPosition());
    purse.root.setAnchor(anchor::topRight).get<Image>()->color = nightGlass;
    GoldController& flight = buildCoinFlight(area, purse.root, purse.value);
    // Hangs on the stage beside the foil and not under it, so it takes the stage's scale but is
    // not faded by the foil's "Peel" clip.
    ParticleEmitter& confetti = confettiBurst(*foil.parent(), foilPosition);
    confetti.style.playOnEnable = false;

    panel.dealt.connect(flight, [&flight] { flight.ChangValue(GameManager::currentData.Gold); });
    panel.collected.connect(flight, [&flight, &confetti, &foil](const DailyGiftOneDay& gift) {
        confetti.play();
        // Expects the gift to be in the balance already, so the old amount is worked out
        // backwards: with 150 gold after a gift of 50, the flight is given 100 and 50. Hint prizes
        // get the confetti alone.
        if (gift.typeGift == TypeGift::Gold)
            flight.InstanceGoldFly(GameManager::currentData.Gold - gift.Count, gift.Count, foil.worldPosition());
    });
}

} // namespace

// The foil has to be built before the purse, which dereferences scratchGO. Later children cover
// earlier ones, so the order also puts the stage over the open card, and the thanks and corner
// buttons over the stage.
DailyGiftController& buildDailyCard(Node& parent) {
    Node& root = layer(parent, "dailyCard").setActive(false);
    auto& panel = root.add<Panel>();
    Image& night = *dimLayer(root).get<Image>();
    night.color = Color::hex(0x1a2150);
    night.shadedTo(Color::hex(0x4a3478));

    Node& area = layer(root, "cardArea");
    // Taken from the parent's size at build time. It applies to the heading's height, the open
    // card and the stage, but not to the row of cards.
    const float scale = stageScale(parent.size());
    buildCardRow(area, panel);
    heading(area, "DAILY LUCKY CARD", {0, 580 * scale}, 80);
    // The stage scales its own children, while this node is its sibling, so the position is
    // multiplied here as well. Without that the reward area would drift from under the foil at any
    // scale but 1.
    panel.imageContentSelect = area.addChild("openCard", openCardPosition * scale).setScale(scale);

    Node& stage = area.addChild("stage").setScale(scale);
    buildFoil(stage, panel);
    panel.PhaoHoaGO1 = firework(stage, {-300, 400}, palette::gold);
    panel.PhaoHoaGO2 = firework(stage, {310, 300}, palette::coral);
    buildRewardButtons(stage, panel);
    buildThanks(area, panel);
    buildTopRow(area, panel);
    buildPurse(area, panel, *panel.scratchGO);
    return panel;
}

} // namespace spellbough
