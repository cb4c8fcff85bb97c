/*
 * Builds the popups of the tree levels: the one that introduces a level, the pause panel, the
 * completion panel and the two shops. Each starts as a card from addCard, hidden and animated by
 * the boolean "show", and then gets its controller on the root and its rows and buttons in the
 * content. bind joins a button to a sound and an action, and whenHidden lets a controller switch
 * its popup off when the animator reports back. Both shops come from one function template and
 * differ in controller, counter, art and colour.
 */
#include "scenes/treelevels/LevelPanels.h"

#include "core/SoundController.h"
#include "scenes/treelevels/LevelDesign.h"
#include "scenes/treelevels/TreeLevels.h"
#include "scenes/widgets/Widgets.h"
#include "treegame/GPC.h"
#include "treegame/currency/CurrencyView.h"
#include "treegame/currency/ShopCoinController.h"
#include "treegame/currency/ShopSeedController.h"
#include "treegame/panels/LevelCompleteController.h"
#include "treegame/panels/LevelMenuController.h"
#include "treegame/panels/PausePanelController.h"

#include <fmt/core.h>

namespace spellbough {

using namespace widgets;

namespace {

// The root carries the animator and the controller, the content everything that is laid out on the
// sheet.
struct Card {
    Node& root;
    Node& content;
};

/// A hidden popup with the nodes "Panel/Content/Title", which comes and goes by the boolean "show".
Card addCard(Node& root, std::string title, Vec2 size, Color accent) {
    dimLayer(root.stretch().setActive(false));
    Node& sheet = card(root, std::move(title), {0, 0}, size, accent);
    sheet.name = "Panel";
    // The card makes its plate as a direct child called "title". Moving and renaming it gives the
    // path promised above, and Keep::Local carries its offset over unchanged to the new parent.
    Node& plate = sheet.at("title");
    Node& content = layer(sheet, "Content");
    plate.setParent(&content, Node::Keep::Local);
    plate.name = "Title";
    animatePopup(root).when("show", 1, "Show").when("show", 0, "Hide");
    return {root, content};
}

// Any event of the animator calls deactivate, as its name is ignored. An event added to another
// clip of such a popup would therefore switch it off too.
template <class Panel>
void whenHidden(Panel& panel, void (Panel::*deactivate)()) {
    panel.node().template ensure<Animator>().onEvent.connect(
        panel, [&panel, deactivate](const std::string& /*hidden*/) { (panel.*deactivate)(); });
}

// The sound is connected ahead of the action, which may be one that leaves the scene. The clip is
// given as a pointer to a member of SoundClips, so a caller only names it.
template <class Owner, class Action>
void bind(Button& button, Owner& owner, Action action, AudioClip SoundClips::*sound = &SoundClips::ButtonIn) {
    button.onClick(owner, [sound] { SoundController::playOnce(sound); }).onClick(owner, action);
}

/// Three stars in an arch. Each has its gold picture in the child "Correct", and its challenge's icon beneath.
void addStars(Node& content, float y) {
    Node& stars = content.addChild("Stars", {0, y});
    constexpr std::array icons{"sun", "clock", "scissors"};
    for (int i = 0; i < 3; ++i) {
        // Runs through -1, 0 and 1, which mirrors the outer stars: they stand at x -240 and 240
        // and tilt by 12 degrees in opposite directions, while the middle one is upright, larger
        // and higher.
        const auto side = static_cast<float>(i - 1);
        const float width = i == 1 ? 230 : 190;
        Node& star = stars.addChild(fmt::format("Star{}", i + 1), {side * 240, i == 1 ? 20 : -14});
        picture(star, "ui/star_empty", {0, 0}, width).node().setRotation(-side * 12);
        Node& gold = star.addChild("Correct");
        picture(gold, "ui/star", {0, 0}, width).node().setRotation(-side * 12);
        // The gold stars pop in from left to right, at 0.25, 0.45 and 0.65, and do so in real time
        // rather than in the game's own.
        autoplay(gold, clips::popIn({}, 0.45f + 0.2f * side)).realTime = true;
        // Centred on the lower edge of the star: 95 below the middle of an outer one, 115 below
        // that of the large one.
        icon(disc(star, "challenge", {0, -width / 2}, {64, 64}, palette::ink).node(), icons.at(i), {0, 0}, 42,
             palette::white);
    }
}

/// A row whose first Text is its value.
void addRow(Node& parent, std::string name, float y, const std::string& iconName, std::string caption) {
    Node& row = panel(parent, std::move(name), {0, y}, {740, 104}).node();
    // Has to stay ahead of the caption, which would otherwise be the first Text of the row.
    label(row, "", {255, 0}, 54, palette::ink, 170).aligned(anchor::right);
    icon(row, iconName, {-310, 0}, 60, palette::slate);
    label(row, std::move(caption), {-40, 0}, 40, palette::ink, 440).aligned(anchor::left);
}

// The two buttons mirror each other about the middle. At an x of 310 they flank a wide button of
// 420, which ends at 210 on either side.
void addExits(Node& content, GPC& play, float x, float y) {
    bind(roundButton(content, "replay", "replay", {-x, y}, palette::sky), play, &GPC::replay);
    bind(roundButton(content, "toLevelMenu", "grid", {x, y}, palette::slate), play, &GPC::toLevelMenu);
}

// Shop has to offer hide, totallyHide, freeAdsClick and buttonClick, and the amounts as freeAmount
// and packAmount. View is the component that goes on the purse.
template <class Shop, class View>
void buildShop(Node& root, const std::string& title, Art item, Color accent) {
    // Together with the free offer this makes six, which fills two rows of three.
    constexpr int packCount = 5;
    Node& content = addCard(root, title, {900, 1130}, accent).content;
    // It is only ever built in order to be shown.
    auto& shop = root.setActive(true).add<Shop>();
    // Naming Shop outright also allows for a totallyHide that is inherited, where deduction would
    // find two different classes.
    whenHidden<Shop>(shop, &Shop::totallyHide);
    bind(closeButton(content, "hide"), shop, &Shop::hide, &SoundClips::ButtonBack);

    Node& purse = counterPill(content, "purse", {0, 410}, item).root;
    purse.get<Image>()->color = palette::ink;
    purse.add<View>();

    // Place 0 is the free offer and pack n takes place n + 1. Place 4, for example, is in row 1
    // and the middle column, at x 0 and y 125 - 420 = -295.
    const auto addOffer = [&](int place, const std::string& name, int amount) -> Button& {
        const int row = place / 3;
        const Vec2 position{272 * (place % 3 - 1), 125 - 420 * row};
        Node& well = panel(content, "offer", position, {252, 396}).node();
        // Shows one item more than the place's number, spread evenly on a circle. Place 3 has four
        // of them, 90 degrees apart at a distance of 26 + 12 = 38, and the single item of place 0
        // sits in the centre.
        for (int i = 0; i <= place; ++i) {
            const float spread = place == 0 ? 0 : 26 + 4 * static_cast<float>(place);
            const Vec2 offset = rotated({0, spread}, 360.f * static_cast<float>(i) / static_cast<float>(place + 1));
            picture(well, item, Vec2(0, 92) + offset, 92);
        }
        label(well, fmt::format("+{}", amount), {0, -34}, 54);
        return wideButton(well, name, place == 0 ? "FREE" : "TAKE", {0, -130},
                          place == 0 ? palette::coral : palette::leaf, {212, 100});
    };
    bind(addOffer(0, "freeAdsClick", Shop::freeAmount), shop, &Shop::freeAdsClick, &SoundClips::BuyCoin);
    for (int pack = 0; pack < packCount; ++pack) {
        Button& take = addOffer(pack + 1, fmt::format("buttonClick:{}", pack), Shop::packAmount(pack));
        // The pack is captured by value because the click comes long after the loop has ended. The
        // shop can be held by reference, being a component that outlives this function.
        const auto grant = [&shop, pack] { shop.buttonClick(pack); };
        bind(take, shop, grant, &SoundClips::BuyCoin);
    }
}

} // namespace

SelectStarController& buildLevelPopup(Node& canvas) {
    // The const covers only the Card: its members are references, so both nodes can still be
    // changed.
    const auto [root, content] = addCard(canvas.addChild("level popup"), "LEVEL", {860, 1100}, palette::coral);
    addStars(content, 300);
    // One popup serves all levels, so no level ID comes in here and the rows keep blank values.
    Node& limits = content.addChild("Parameter");
    addRow(limits, "Sunlight", 60, "sun", "Flower in the sunlight");
    addRow(limits, "Time", -60, "clock", "Seconds to beat");
    addRow(limits, "Sliced", -180, "scissors", "Slashes at most");

    auto& popup = root.add<SelectStarController>();
    whenHidden(popup, &SelectStarController::deactive);
    bind(wideButton(content, "playButton", "PLAY", {0, -390}, palette::leaf), popup, &SelectStarController::playButton,
         &SoundClips::StartGame);
    bind(closeButton(content, "hide"), popup, &SelectStarController::hide, &SoundClips::ButtonBack);
    return popup;
}

// Built for a single level, whose name, hint and accent are taken from the design here and not
// looked up again.
PausePanelController& buildPausePanel(Node& canvas, GPC& play, const LevelDesign& design) {
    const auto [root, content] = addCard(canvas.addChild("pause panel"), "PAUSED", {860, 760}, design.accent);
    label(content, design.name, {0, 230}, 56, palette::ink, 740);
    paragraph(content, design.hint, {0, 95}, {740, 180}, 40, palette::slate);
    paragraph(content, "Stuck? Drag from the soil to plant again. The counters start over.", {0, -70}, {740, 110}, 38,
              palette::leaf);

    auto& pause = root.add<PausePanelController>();
    whenHidden(pause, &PausePanelController::deactive);
    // Resuming is the only way to close this panel, so it has no separate close button.
    bind(wideButton(content, "hide", "RESUME", {0, -245}, palette::leaf, {420, 140}), pause,
         &PausePanelController::hide);
    addExits(content, play, 310, -245);
    return pause;
}

LevelCompleteController& buildCompletionPanel(Node& canvas, GPC& play, int levelID) {
    const auto [root, content] = addCard(canvas.addChild("completion panel"), "LEVEL", {860, 1060}, palette::leaf);
    label(content, "COMPLETE!", {0, 390}, 56, palette::leaf).spaced(0.06f);
    addStars(content, 200);
    // The limits are written into the captions once, while the results beside them start blank.
    const LevelLimits limits = limitsOf(LevelData::getLevelStarChallenges(levelID));
    Node& results = content.addChild("Parameter");
    addRow(results, "Time", -50, "clock", fmt::format("Time (under {} s)", limits.seconds));
    addRow(results, "Sliced", -170, "scissors", fmt::format("Slashes ({} at most)", limits.slashes));
    confettiBurst(root, {0, 420}).style.realTime = true;

    // Unlike the other popups this one is not joined to whenHidden, and it has no button that
    // hides it: the ways out are the next level, a replay and the menu.
    auto& completion = root.add<LevelCompleteController>();
    // IDs count from 0, so with a maxLevel of 10 the last is 9. Only the caption changes; the same
    // handler has to deal with both cases.
    const bool last = levelID + 1 == LevelMenuController::maxLevel;
    bind(wideButton(content, "nextLevelButton", last ? "FINISH" : "NEXT", {0, -375}, palette::leaf, {420, 140}),
         completion, &LevelCompleteController::nextLevelButton);
    addExits(content, play, 310, -375);
    return completion;
}

// Nothing is built yet. The function in the template does that for the root it is given, and
// leaves the shop active.
Template coinShopTemplate() {
    return {"ShopCoin", [](Node& root) {
                buildShop<ShopCoinController, CoinViewController>(root, "COINS", Art(puzzleCoinArt), puzzleCoinColor);
            }};
}

Template seedShopTemplate() {
    return {"ShopSeed", [](Node& root) {
                buildShop<ShopSeedController, SeedViewController>(root, "SEEDS", "ui/seed", palette::leaf);
            }};
}

} // namespace spellbough
