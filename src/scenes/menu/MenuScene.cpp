#include "scenes/menu/MenuScene.h"

#include "core/GameManager.h"
#include "engine/ui/Canvas.h"
#include "ingame/BackGroundController.h"
#include "menus/MainZoom.h"
#include "scenes/ingame/PageThemes.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/panels/Panels.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {
namespace {

using namespace widgets;

/// Above every part of the tree.
constexpr int canvasOrder = 100;

void build(Node& root) {
    if (!GameManager::isStartedOrLoad(ObjectTag::SceneLoading)) return;
    Camera& camera = Camera::addMain(root);
    // Before the switcher, so that the level cursor is on the newest level by the time the first panel opens.
    Node& scenery = root.addChild("scenery");
    scenery.add<BackGroundController>().ListBackGround = pageBackgrounds();
    auto& switcher = root.addChild("switcher").add<ControllerUI>();
    auto& zoom = camera.node().add<MainZoom>();
    switcher.cameraMain = zoom.cameraMain = camera;

    Node& canvas = Canvas::addTo(root, "Canvas", canvasOrder);
    Node& screens = layer(canvas, "screens");
    auto& main = layer(screens, "main").add<MainUIController>();
    main.currentMainZoom = zoom;
    main.TreeGO = scenery;
    switcher.MainController = main;

    MenuParts parts{root, screens, layer(canvas, "popups"), switcher, main, nullptr};
    // Some parts of the browser step forward in depth, and must still stay behind the popups.
    parts.popups.sortingOrder = canvasOrder + 1;
    buildQuests(parts);
    buildMainScreen(parts);
    buildGroupBrowser(parts);
    buildLevelList(parts);
    addMenuPanels(parts);
}

} // namespace

Vec2 goldCounterPosition() {
    return {-38 - counterSize.x / 2, -cornerInset};
}

TopBar buildTopBar(Node& screen) {
    Button& back = glassButton(screen, "_btnBack", "back", {cornerInset, -cornerInset});
    animateControl(back.node().setAnchor(anchor::topLeft));
    const auto [shop, gold] = counterButton(screen, "_btnShop", goldCounterPosition());
    shop.node().setAnchor(anchor::topRight);
    return {back, shop, gold};
}

SceneRecipe menuScene() {
    return {build, [] { return std::vector<std::string>{"scenery/menu", "scenery/ground-menu"}; }};
}

} // namespace spellbough
