/*
 * Builds the screen where the player switches between groups of levels and sees the pages of each.
 * Every group gets a dock tab at once, but its card of postcards and its background are only
 * registered as templates, which read the level data when they are built. The controller's tabs,
 * cards and backgrounds are parallel lists indexed by group, so they must be filled together and
 * in order. GameManager::currentDataLevel has to be loaded before buildGroupBrowser runs, because
 * it sets the number of tabs and their pictures.
 */
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "ingame/PageIndex.h"
#include "menus/GroupListMap.h"
#include "menus/ItemGroup.h"
#include "menus/ListGroupController.h"
#include "menus/MenuRules.h"
#include "scenes/characters/Characters.h"
#include "scenes/ingame/PageThemes.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/widgets/Widgets.h"

#include <fmt/format.h>

namespace spellbough {
namespace {

using namespace widgets;

constexpr Vec2 tileSize{320, 530};
/// The shape of a page's scenery, so that all of it shows.
constexpr Vec2 thumbnailSize{292, 388};
// Gives 57, which leaves a margin of 14 above the picture, the same as at its sides: (530 - 388) /
// 2 - 14 and (320 - 292) / 2.
constexpr float thumbnailY = (tileSize.y - thumbnailSize.y) / 2 - 14;
constexpr float tileRadius = 38;
constexpr float tabWidth = 144;

const LoadColorIngame::bgIngame& themeOf(int group, int page) {
    // Themes form one flat list over all groups, so the pair is first turned into a global index.
    // at() throws if the theme file has fewer pages than the level data calls for.
    return pageThemes().at(globalPageIndex(GameManager::currentDataLevel, group, page));
}

Art sceneryOf(int group, int page) {
    // The template's name is the bare name of its picture, as PageThemes sets it. Changing that
    // name would break this path.
    return "scenery/" + themeOf(group, page).GOBg.name;
}

/// The page that stands for a group: the one that the player is on, or else one in daylight.
int coverPage(int group) {
    // Pages count from zero, so this is the second one of the group.
    constexpr int daylightPage = 1;
    const bool reached = ListGroupController::CheckGroup(group) == StatusLevel::During;
    return reached ? ListGroupController::CheckIDPage(group) : daylightPage;
}

/// Has the scenery that a button leads to drawn while the finger is still on it, so that showing it is no stall.
void prefetchOnPress(Button& button, Art scenery) {
    // Captured by value, because the button keeps this handler after the function has returned.
    button.pressed.connect([scenery](const PointerEvent&) {
        // Without a display nothing is prefetched, and the press goes on as usual.
        if (Display* display = engine().display) display->prefetch(scenery);
    });
}

/// Two centred rows, the upper one the longer.
Vec2 tilePosition(int page, int pageCount) {
    // Rounds up, so an odd page goes to the upper row. Five pages make rows of three and two: page
    // 0 lands at (-344, 247), and page 3, the first of the lower row, at (-172, -347).
    const int upper = (pageCount + 1) / 2;
    // Three columns need the narrow gap: they take 3 * 320 + 2 * 24 = 1008, where a gap of 64
    // would make it 1088.
    const Vec2 gap{upper > 2 ? 24 : 64, 64};
    const bool inUpper = page < upper;
    const auto column = static_cast<float>(inUpper ? page : page - upper);
    const auto columns = static_cast<float>(inUpper ? upper : pageCount - upper);
    return (tileSize + gap) * Vec2(column - (columns - 1) / 2, inUpper ? 0.5f : -0.5f) + Vec2(0, -50);
}

/// How far through its levels the player is, across the foot of a page's picture.
void addProgress(Node& thumbnail, const std::vector<LevelDataWord>& levels) {
    const auto done = std::ranges::count(levels, StatusLevel::Complete, &LevelDataWord::StatusLevel);
    const Vec2 foot{0, 44 - thumbnailSize.y / 2};
    // A finished page gets a seal, an open one a bar, and one whose first level is locked gets
    // neither.
    if (done == std::ssize(levels)) {
        Node& seal = disc(thumbnail, "seal", {thumbnailSize.x / 2 - 48, foot.y + 4}, {72, 72}, palette::cream).node();
        icon(disc(seal, "inner", {0, 0}, {60, 60}, palette::leaf).node(), "check", {0, 0}, 42, palette::white);
    } else if (levels.front().StatusLevel != StatusLevel::Lock) {
        const auto [track, fill] = progressBar(thumbnail, "progress", foot, {252, 52}, palette::gold, palette::cream);
        // The casts avoid integer division, which would give 0 until the page is done: 4 of 16
        // fills a quarter. The count is not zero here, since an empty list has already matched the
        // first branch.
        fill.fillAmount = static_cast<float>(done) / static_cast<float>(levels.size());
        label(track, fmt::format("{} / {}", done, levels.size()), {0, 0}, 32);
    }
}

Node& addCurrentMarker(Node& face) {
    Node& marker = layer(face, "current");
    // The rim reaches 7 beyond each side of the tile, and its radius grows by the same 7 so that
    // the corners stay concentric.
    panel(marker, "rim", {0, 0}, tileSize + 14.f, palette::gold, tileRadius + 7).outlined(12);
    Node& flag = slab(marker, "flag", {0, tileSize.y / 2}, {200, 74}, palette::coral, 37);
    icon(flag, "play", {-54, 3}, 40, palette::white);
    label(flag, "PLAY", {22, 3}, 36, palette::white).spaced(0.05f);
    autoplay(flag, clips::pulse());
    return marker;
}

void addLock(Node& face, ItemGroup& item) {
    // One unit larger than the picture, so that no bright edge shows around the veil.
    Node& veil = panel(face, "lock", {0, thumbnailY}, thumbnailSize + 1.f, palette::ink.withAlpha(0.62f), 26).node();
    Animator& padlock = characters::padlock(veil, {0, 0}, 104);
    item.Lock = veil;
    item.lockSprang.connect(padlock, [&padlock, &face] {
        padlock.play("open");
        // The burst belongs to the face and not to the veil, so hiding the lock does not cut it
        // short.
        confettiBurst(face, {0, thumbnailY}, 30);
    });
    // The status is read at the time of the click, so a tile that has been unlocked since it was
    // built no longer shakes. The node must already have its Button.
    item.node().get<Button>()->onClick(item, [&item, &padlock] {
        if (item.statusItemGroup == StatusLevel::Lock) padlock.play("shake");
    });
}

/// A postcard of the page's scenery.
void addTile(Node& card, int group, int page) {
    const GroupData& data = GameManager::currentDataLevel.ListGroup.at(group);
    const std::vector<LevelDataWord> levels = menuRules::levelsOnPage(data, page);
    Button& button = plainButton(card, fmt::format("_btnClick:{}", page), tilePosition(page, data.CountPage), tileSize);
    button.node().add<Image>(palette::ink.withAlpha(0.45f)).rounded(tileRadius).soft(44);
    prefetchOnPress(button, sceneryOf(group, page));
    Node& face = *button.face;

    // The first level speaks for the whole page. front() also means that a page must have at least
    // one level.
    const bool locked = levels.front().StatusLevel == StatusLevel::Lock;
    slab(face, "paper", {0, 0}, tileSize, locked ? Color::hex(0xd5d8e4) : palette::cream, tileRadius);
    Node& thumbnail = face.addChild("thumbnail", {0, thumbnailY}, thumbnailSize);
    thumbnail.add<Image>(sceneryOf(group, page)).fitted(Image::Fit::Cover).rounded(26);
    addProgress(thumbnail, levels);
    label(face, themeOf(group, page).Name, {0, -173}, 38, palette::ink, thumbnailSize.x);
    label(face, fmt::format("Levels {}\u2013{}", levels.front().IDLevel, levels.back().IDLevel), {0, -220}, 31,
          palette::slate, thumbnailSize.x);

    auto& item = button.node().add<ItemGroup>();
    // The lock is added after the picture and the marker after the lock, so each draws over what
    // came before.
    addLock(face, item);
    item.Current = addCurrentMarker(face);
}

Template groupCard(int group, Color color) {
    return {"card", [group, color](Node& card) {
                card.add<GroupListMap>();
                Node& words = card.addChild("header", {0, 680}).addChild("words");
                // Moved forward because the plate behind it is added last. Adding the plate first
                // would change the places of the two texts among the children.
                label(words, {}, {0, 82}, 36, palette::white).spaced(0.12f).node().z = -1;
                heading(words, {}, {0, -22}, 108);
                disc(words, "plate", {0, 82}, {230, 62}, color);
                const int pages = GameManager::currentDataLevel.ListGroup.at(group).CountPage;
                for (int page = 0; page < pages; ++page) addTile(card, group, page);
            }};
}

/// Dimmed, so that the postcards stand out from it.
Template groupBackground(int group) {
    return {"background", [group](Node& node) {
                // The cover page is chosen when the background is built, so it follows the
                // player's progress, while a tab's picture is chosen once, when the dock is made.
                themeOf(group, coverPage(group)).GOBg.build(node);
                // Child 0 is the "view" node that the page's background has just built. Inside it,
                // the veil shares its size and scale.
                layer(node.child(0), "veil")
                    .stretch(-4)
                    .add<Image>(palette::ink.withAlpha(0.45f))
                    .shadedTo(palette::ink.withAlpha(0.1f));
            }};
}

Node& addTab(Node& dock, int group, float x, ListGroupController& browser) {
    constexpr Vec2 centre{0, 24};
    constexpr Vec2 size{104};
    Node& tab = dock.addChild(fmt::format("_btnSwapGroup:{}", group), {x, 0}, {tabWidth, 190});
    // In front of the picture, which has to come last because the browser knows the first three by their place.
    Node& lock = disc(tab, "lock", centre, size + 1.f, palette::ink.withAlpha(0.66f)).node();
    lock.z = -1;
    icon(lock, "lock", {0, 0}, 52, palette::white);
    disc(tab, "marker", centre, size + 20.f, palette::gold).outlined(7);
    label(tab, {}, {0, -66}, 30, palette::white, tabWidth - 8);
    Node& cover = tab.addChild("cover", centre, size);
    cover.add<Image>(sceneryOf(group, coverPage(group))).fitted(Image::Fit::Cover).circle();

    // The whole tab takes the click, but only the round picture is the button's face. The group is
    // captured by value, as each tab needs its own.
    tab.add<Button>().onClick(browser, [&browser, group] { browser._btnSwapGroup(group); }).face = cover;
    prefetchOnPress(*tab.get<Button>(), cover.get<Image>()->art);
    return tab;
}

} // namespace

void buildGroupBrowser(const MenuParts& parts) {
    Node& screen = layer(parts.screens, "groups").setActive(false);
    auto& browser = screen.add<ListGroupController>();
    // Lies under the menu's root and outside the screen, so hiding the screen does not by itself
    // hide the background.
    browser.ParentGOBgListGroup = parts.root.addChild("group background");
    browser.ParenGroup = screen.addChild("cards");

    const std::vector<Color> colors = groupColors();
    const int count = static_cast<int>(GameManager::currentDataLevel.ListGroup.size());
    Node& dock = panel(screen, "dock", {0, 140}, {1040, 210}, palette::ink.withAlpha(0.94f), 56).node();
    autoplay(dock.setAnchor(anchor::bottom), clips::fadeIn());
    for (int group = 0; group < count; ++group) {
        // Centres the row on the dock. Four groups stand at -216, -72, 72 and 216. The division
        // comes after the cast to float, because an even count needs half steps.
        const float x = tabWidth * static_cast<float>(2 * group - count + 1) / 2;
        browser.ListScroll.emplace_back(addTab(dock, group, x, browser));
        // at() throws if the theme file lists fewer colours than there are groups.
        browser.ListGO.push_back(groupCard(group, colors.at(group)));
        browser.ListBgListGroup.push_back(groupBackground(group));
    }

    const TopBar bar = buildTopBar(screen);
    browser.goBtnBack = bar.back.onClick(browser, &ListGroupController::_btnBack).node();
    browser.goBtnShop = bar.shop.onClick(browser, &ListGroupController::_btnShop).node();
    browser.TxtGold = bar.gold;
    parts.switcher.GroupController = browser;
}

} // namespace spellbough
