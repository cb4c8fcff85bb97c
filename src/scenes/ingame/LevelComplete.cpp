/*
 * Builds the screen shown when a level is finished and fills the WinController with its parts.
 * Most parts start inactive, so the controller can bring them on one by one: the sun with the
 * knowledge total, the level bar with the gift box, and the collect label on the button. The
 * Animators of the sun and the gift box report back through their events, which lets the
 * controller take the next step when a movement ends.
 */
#include "ingame/WinController.h"
#include "scenes/characters/Characters.h"
#include "scenes/ingame/IngameScreens.h"
#include "scenes/widgets/Widgets.h"

#include <fmt/core.h>

namespace spellbough {

namespace {

using namespace widgets;

constexpr Vec2 sunPosition{0, 130};
constexpr float sunDiameter = 350;
constexpr Vec2 nextPosition{0, -590};

void buildSun(Node& panel, WinController& win) {
    // The light is added before the sun and the total after it, so the rays shine from behind and
    // the number lies on the disc.
    Node& light = panel.addChild("light", sunPosition);
    lightRays(light, {0, 0}, 1250);
    glow(light, {0, 0}, 900, palette::gold.withAlpha(0.4f));
    autoplay(light, clips::fadeIn("", 0.5f));
    win.efQuangSang = light.setActive(false);

    win.AminMatTroi = characters::sun(panel, sunPosition, sunDiameter);
    // The sun's clips raise "end_in" and "end_out", which arrive in this handler.
    win.AminMatTroi->onEvent.connect(win, &WinController::HandleEventMatTroi);
    win.MatTroiGO = win.AminMatTroi->node().setActive(false);

    Node& total = panel.addChild("knowledge", sunPosition);
    // Size and offset follow the sun's diameter: at 350 the text is 105 high and sits 21 below the
    // centre.
    win.txtKnowledge = label(total, "", {0, -0.06f * sunDiameter}, 0.3f * sunDiameter, palette::bark, 270);
    label(total, "KNOWLEDGE", {0, -92}, 30, palette::bark);
    win.txtExpGO = total.setActive(false);
}

Text& levelDisc(Node& bar, float x, Color color) {
    return label(disc(bar, "level", {x, 0}, {108, 108}, color).node(), "", {0, 0}, 48, palette::textOn(color), 88);
}

void buildKnowledgeBar(Node& panel, WinController& win) {
    // The discs stand at -330 and 330 and the track is 580 wide, ending at -290 and 290. With a
    // radius of 54 each disc covers the last 14 of the track, so no gap shows. The discs must be
    // added after it for that.
    constexpr float end = 330;
    Node& bar = panel.addChild("bar", {0, -290});
    win.SlideLevelKnowledge =
        progressBar(bar, "track", {0, 0}, {2 * end - 80, 44}, palette::leaf, palette::white.withAlpha(0.16f)).fill;
    win.txtLevelOld = levelDisc(bar, -end, palette::leaf);
    win.txtLevelNew = levelDisc(bar, end, palette::cream);
    label(bar, "TREE LEVEL", {0, -76}, 32, palette::white).spaced(0.14f);
    win.ImageSlide = bar.setActive(false);

    // Belongs to the bar and is therefore hidden and shown along with it.
    win.AminGiftBox = characters::giftBox(bar, {end, 112}, 250);
    win.AminGiftBox->node().setScale(0.42f);
    win.AminGiftBox->onEvent.connect(win, &WinController::HandleEventGiftBox);
    // A child of the panel and not of the bar, so it stays active while the bar is off.
    win.parentimagegold = panel.addChild("gift", {0, -360});
}

void buildLevelUp(Node& panel, WinController& win) {
    Node& plate = slab(panel, "levelUp", {0, 468}, {640, 104}, palette::cream, 52);
    label(plate, "YOUR TREE GREW!", {48, 4}, 46, palette::leaf).spaced(0.04f);
    win.currentAmin = characters::sapling(plate, {-236, 10}, 130);
    autoplay(plate, clips::popIn());
    win.LevelUp = plate;

    Node& effect = panel.addChild("levelUpEffect", sunPosition);
    // Takes the sun's place in the order and moves the sun one further, so the burst is drawn
    // behind it. buildSun must have run, or there is no sun to ask.
    effect.setSiblingIndex(win.MatTroiGO->siblingIndex());
    confettiBurst(effect, {0, 0}, 60);
    sparkleBurst(effect, {0, 0}, 440);
    win.FXlevelUp = effect.setActive(false);
}

void buildNextButton(Node& panel, WinController& win) {
    // Added before the button, so the sparkles lie behind it.
    win.fxBtnNExt = sparkleBurst(panel, nextPosition, 340).node();
    Button& next = wideButton(panel, "_btnNextLEvel", "", nextPosition, palette::leaf);
    win.BtnNext = next.onClick(win, &WinController::_btnNextLEvel);
    win.txtBtnNext = captionOf(next);

    // Hangs on the button's face and so moves with it. It is kept apart from the caption, so the
    // controller can switch between the two.
    Node& collect = next.face->addChild("collect", {0, 6});
    label(collect, fmt::format("COLLECT {}", levelUpGold), {-44, 0}, 56, palette::white).spaced(0.04f);
    picture(collect, "ui/coin", {176, 0}, 72);
    win.goCollectGold = collect.setActive(false);
}

void animatePanel(Node& panel) {
    Clip show = clips::popIn("heading", 0.2f);
    // "dim" and "heading" are paths to children of the panel, so those names must stay as they
    // are. The background darkens over 0.35 seconds while the heading pops in.
    show.alpha("dim", {{0, 0}, {0.35f, 1}});
    panel.add<Animator>().add("ShowNoGift", show).add("Hide", clips::fadeOut());
}

} // namespace

void buildLevelComplete(const IngameParts& parts) {
    const auto& [layers, board, display, controls, accent] = parts;
    Node& panel = layer(layers.display, "PanelWin").setActive(false);
    auto& win = panel.add<WinController>();
    display.PanelWin = win;

    // The order of these calls is the order of drawing: the dim layer lies at the bottom, then the
    // confetti, and the sun and the controls above them.
    dimLayer(panel);
    confettiRain(panel);
    buildSun(panel, win);
    win.txtLevelComplet = heading(panel, "", {0, 606}, 80);
    buildKnowledgeBar(panel, win);
    buildLevelUp(panel, win);
    buildNextButton(panel, win);
    animatePanel(panel);

    // Sits at the same spot as the dictionary button used during play, but has a handler of its
    // own on the display.
    win.btnDictionary = glassButton(panel, "_btnDictionaryWin", "book", layers.layout.dictionary)
                            .onClick(display, &UIGamePlayController::_btnDictionaryWin)
                            .node()
                            .setActive(false);
    win.parentPiggy = panel.addChild("piggyHeight", nextPosition + Vec2(0, 14));
    win.imageGold = characters::coinFlash();
    win.imageGoldFly = flyingCoin();
    // Reuses a position measured in the panel, so the coins match the gift only while both layers
    // share origin and scale. buildKnowledgeBar has to set the gift node first.
    win.imageInstan = layers.effects.addChild("giftCoins", win.parentimagegold->position());
}

} // namespace spellbough
