/*
 * Builds the screen that lists levels as a grid of tiles, four to a row. ListPageController
 * receives the containers, the tile colours and a template, and each use of that template runs
 * buildTile. A tile holds three faces on top of each other, for a locked, a finished and a reached
 * level, and its ItemPage keeps a handle to each face and to the texts on it. Those texts are left
 * empty here.
 */
#include "ingame/PageIndex.h"
#include "menus/ItemPage.h"
#include "menus/ListPageController.h"
#include "scenes/ingame/PageThemes.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {
namespace {

using namespace widgets;

constexpr Vec2 tileSize{216, 236};
constexpr float tileRadius = 44;
/// How far a tile's group colour is deepened toward ink, and how bright the sheen over it may be, so that the white
/// number of a won level keeps 3:1 against every group's colour.
constexpr float tileDeepening = 0.2f;
constexpr float sheenAlpha = 0.1f;

std::vector<Color> tileColors() {
    std::vector<Color> colors = groupColors();
    // Moves each channel a fifth of the way to ink: 0.7 against an ink of 0.2 becomes 0.6. The
    // loop changes this function's own copy of the colours.
    for (Color& color : colors) color = mix(color, palette::ink, tileDeepening);
    return colors;
}

/// Names the cursor's page whenever it is shown.
class PageName : public Component {
    // Runs on activation only, so the current page must be set before the screen is shown, and a
    // change while it is up does not alter the text. The node must also carry a Text.
    void onEnable() override { node().get<Text>()->text = pageThemes().at(currentPageIndex()).Name; }
};

Node& addFace(Node& tile, std::string name) {
    return panel(tile, std::move(name), {0, 0}, tileSize, palette::white, tileRadius).node();
}

void addLockedFace(Node& tile, ItemPage& item) {
    Node& face = addFace(tile, "locked");
    // Half a unit over each edge, so that the panel beneath does not show as a pale outline.
    panel(face, "shade", {0, 0}, tileSize + 1.f, palette::ink.withAlpha(0.74f), tileRadius);
    const Color faint = palette::white.withAlpha(0.8f);
    item.txtLevelLock = label(face, {}, {0, 36}, 64, faint, 180);
    icon(face, "lock", {0, -50}, 58, faint);
    item.Lock = face;
}

void addFinishedFace(Node& tile, ItemPage& item) {
    Node& face = addFace(tile, "finished");
    panel(face, "sheen", {0, 0}, tileSize, palette::white.withAlpha(sheenAlpha), tileRadius)
        .shadedTo(palette::white.withAlpha(0));
    item.txtLevelUnLock = label(face, {}, {0, 36}, 82, palette::white, 180).shadowed({0, -4});
    Node& strip = panel(face, "strip", {0, -70}, {192, 68}, palette::cream, 34).node();
    item.txtWordUnlock = label(strip, {}, {0, 0}, 36, palette::ink, 176);
    item.Unlock = face;
}

/// A small letter wheel around the level's number.
void addReachedFace(Node& tile, ItemPage& item) {
    Node& face = tile.addChild("reached");
    glow(face, {0, 0}, 400, palette::gold.withAlpha(0.7f));
    // The discs are stacked from the largest down: a rim 8 wide, then a cream ring from radius 100
    // in to 44, where the hub begins. The number may be 74 wide, which keeps it inside the hub of
    // 88.
    disc(face, "rim", {0, 0}, {216, 216}, palette::gold);
    disc(face, "wheel", {0, 0}, {200, 200}, palette::cream);
    disc(face, "hub", {0, 0}, {88, 88}, palette::coral);
    item.txtDuring = label(face, {}, {0, 0}, 44, palette::white, 74);
    // Shares the centre of the discs, so positions in it are measured from the middle of the
    // wheel.
    item.ParentListKey = face.addChild("letters");
    item.preFabKey = {"letter", [](Node& letter) { letter.add<Text>("", 38, palette::ink); }};
    item.During = face;
}

void buildTile(Node& tile) {
    auto& item = tile.add<ItemPage>();
    // All three faces hang from this one node, which is also the button's face, so the button
    // treats them as one whichever is showing.
    Node& face = tile.addChild("face");
    tile.add<Button>().onClick(item, &ItemPage::_btnClick).face = face;
    addLockedFace(face, item);
    addFinishedFace(face, item);
    addReachedFace(face, item);
}

} // namespace

void buildLevelList(const MenuParts& parts) {
    Node& screen = layer(parts.screens, "levels").setActive(false);
    auto& list = screen.add<ListPageController>();
    list.bg = layer(screen, "veil");
    list.bg->add<Image>(palette::ink.withAlpha(0.4f)).shadedTo(palette::ink.withAlpha(0.05f));

    list.Title = screen.addChild("title");
    list.txtTitle = heading(*list.Title, {}, {0, 86}, 104);
    // PageName goes on the heading's own node, because it looks for the Text there.
    heading(*list.Title, {}, {0, -22}, 48).node().add<PageName>();

    list.Content = screen.addChild("content");
    list.ParentItem = list.Content->addChild("tiles");
    auto& grid = list.ParentItem->add<GridLayout>();
    grid.cellSize = tileSize;
    grid.spacing = {26, 28};
    // Four tiles and three gaps make a row 4 * 216 + 3 * 26 = 942 wide.
    grid.columns = 4;
    grid.alignment = anchor::center;
    list.PrefabItemPage = {"level", buildTile};
    list.ListColor = tileColors();

    const TopBar bar = buildTopBar(screen);
    list.btnBack = bar.back.onClick(list, &ListPageController::_btnBack).node();
    list.btnShop = bar.shop.onClick(list, &ListPageController::_btnShop).node();
    list.txtShop = bar.gold;
    parts.switcher.PageController = list;
}

} // namespace spellbough
