/*
 * Builds the menu from which a tree level is picked: a header with the way back and two purses, a
 * grid of level buttons in two columns, a popup that starts hidden, and a curtain for scene
 * changes on a canvas of its own. One LevelMenuController takes the clicks of the purses and is
 * given the popup once that exists. The pictures, names and colours of the buttons come from the
 * level files.
 */
#include "scenes/treelevels/TreeLevels.h"

#include "core/Bridge.h"
#include "core/GameManager.h"
#include "core/ObjectTag.h"
#include "core/SoundController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "scenes/treelevels/LevelDesign.h"
#include "scenes/treelevels/LevelPanels.h"
#include "scenes/widgets/Widgets.h"
#include "treegame/currency/CurrencyView.h"
#include "treegame/panels/PanelController.h"
#include "treegame/transitions/FadeColorSceneSwitch.h"
#include "treegame/transitions/SceneSwitch.h"

#include <fmt/core.h>

namespace spellbough {

using namespace widgets;

namespace {

void chime() {
    SoundController::playOnce(&SoundClips::UIPopup);
}

// Even IDs stand on the left and odd ones on the right, two to a row: ID 3 is in row 1, at x 245
// and y 470 - 470 = 0.
void addLevelButton(Node& buttons, int levelID) {
    constexpr Vec2 size{450, 430};
    const LevelDesign& design = LevelDesign::load(levelID);
    const int row = levelID / 2;
    Button& button = plainButton(buttons, fmt::format("openLevel:{}", levelID),
                                 {levelID % 2 == 0 ? -245 : 245, 470 - 470 * row}, size);
    // Only the sound is connected here; the level's ID travels in the button's name.
    button.onClick(button, chime);
    // The start is staggered by ID, from 0.15 for the first button to 0.35 for ID 4.
    autoplay(button.node(), clips::popIn({}, 0.15f + 0.05f * static_cast<float>(levelID)));

    Node& tile = slab(*button.face, "tile", {0, 0}, size, palette::cream, 48).child(0);
    Node& view = tile.addChild("view", {0, 76}, {418, 236});
    view.add<Image>(Art("scenery/" + design.scenery)).fitted(Image::Fit::Cover).rounded(34);
    Node& number = slab(view, "number", {-140, 50}, {100, 104}, design.accent, 50).child(0);
    // Starts blank, as does the image in "Stars" below.
    label(number, "", {0, 0}, 62, palette::textOn(design.accent));
    picture(view, design.icon, {40, -4}, 170);
    label(tile, design.name, {0, -82}, 42, palette::ink, 400);
    tile.addChild("Stars", {0, -154}, {240, 80}).add<Image>();
}

void addHeader(Node& canvas, LevelMenuController& menu) {
    Button& back = glassButton(canvas, "back", "back", {cornerInset, -cornerInset});
    back.node().setAnchor(anchor::topLeft);
    back.onClick(menu, [] {
        SoundController::playOnce(&SoundClips::ButtonBack);
        SceneSwitch::loadNewScene(ObjectTag::SceneMainMenu);
    });

    Node& purses = pinned(canvas, "purses", anchor::topRight, {-185, -cornerInset});
    // A counter's own node carries its glass, while the back button has it in its face, so the
    // tint below reaches them in two ways.
    Button& coins = counterButton(purses, "showShopCoin", {0, 0}, Art(puzzleCoinArt)).button;
    coins.onClick(menu, chime).onClick(menu, &LevelMenuController::showShopCoin).node().add<CoinViewController>();
    Button& seeds = counterButton(purses, "showShopSeed", {-310, 0}, "ui/seed").button;
    seeds.onClick(menu, chime).onClick(menu, &LevelMenuController::showShopSeed).node().add<SeedViewController>();
    // Dark glass would vanish against the night.
    for (Node* glass : {&coins.node(), &seeds.node(), &back.face->at("glass")})
        glass->get<Image>()->color = palette::white.withAlpha(0.16f);
}

void build(Node& root) {
    // When this is false the root stays empty, so nothing after it may count on the menu being
    // there.
    if (!GameManager::isStartedOrLoad(ObjectTag::SceneLoading)) return;
    Bridge::instance->HideBanner();
    Camera::addMain(root);
    Node& canvas = Canvas::addTo(root, "Canvas");
    backdrop(canvas, "levelmenu");
    auto& menu = canvas.addChild("menu").add<LevelMenuController>();
    addHeader(canvas, menu);

    Node& grid = canvas.addChild("grid", {0, -130});
    heading(grid, "TREE PUZZLES", {0, 815}, 88);
    Node& buttons = grid.addChild("Buttons");
    // Each button loads its level's design, so the files for all IDs below maxLevel must exist and
    // be valid before the menu can be built.
    for (int id = 0; id < LevelMenuController::maxLevel; ++id) addLevelButton(buttons, id);
    grid.add<PanelController>();
    // The popup is a later child of the canvas than the header and the grid, and so lies over
    // both.
    menu.selectStarChallenge = buildLevelPopup(canvas);

    Node& curtain = Canvas::addTo(root, "transition", transitionOrder);
    layer(curtain, "cover").add<Image>(transitionColor);
    curtain.add<FadeColorSceneSwitch>();
}

} // namespace

SceneRecipe levelMenuScene() {
    return {build, [] { return std::vector<std::string>{"scenery/levelmenu"}; }};
}

} // namespace spellbough
