/*
 * Builds the home screen: logo, sun with the knowledge count, gold counter, quest and gift buttons
 * and the play button, along with a template for the tree on its hill. The pieces are stored in
 * MainUIController's members and start hidden. The order of the steps matters, because buildHeader
 * copies the gold text and dereferences the quest controller: the counter must be made before it,
 * and the switcher must already hold a QuestController.
 */
#include "core/SoundController.h"
#include "menus/ClickPlatformMainMenu.h"
#include "menus/ListMapController.h"
#include "menus/LogoAnimation.h"
#include "menus/QuestController.h"
#include "scenes/characters/Characters.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/treegame/ShowTree.h"
#include "scenes/treegame/TreeScenery.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {
namespace {

using namespace widgets;

// The world height of the ground: the home node is moved here and the tree stands at its origin.
constexpr float hilltop = -3.1f;
/// Brings the grown tree's tip up to the sun, and keeps its crown within a narrow screen. It is safe here, where
/// nothing cuts the tree.
constexpr float treeScale = 0.75f;
constexpr Vec2 footerPosition{0, 200};
/// As shares of the screen, because the tree below them grows with the screen's height.
constexpr Vec2 logoAnchor{0.5f, 0.85f};
constexpr Vec2 sunAnchor{0.5f, 0.715f};
constexpr float sunDiameter = 190;
constexpr float sideButtonX = 420;

void buildHome(Node& home) {
    home.setPosition({0, hilltop});
    TreeGenerator& generator = buildShowTree(home.addChild("tree"), {0, 0}, {.tapGust = true});
    // Each spawn makes another tree the current one, so the scale is set again every time. A tree
    // spawned before this connection would keep its own scale.
    generator.onSpawnNewTree.connect([&generator] { generator.currentTree->treeScale = treeScale; });
    buildScenery(home, "menu");
}

void buildLogo(Node& screen, MainUIController& main) {
    Node& halo = pinned(screen, "halo", logoAnchor, {0, 0});
    Node& sparkles = halo.addChild("zoom");
    // Made as a circle of 1000 and then resized to 1200 by 460. The stretch fit lets it flatten
    // into an oval.
    glow(sparkles, {0, 0}, 1000, palette::white.withAlpha(0.16f))
        .fitted(Image::Fit::Stretch)
        .node()
        .setSize({1200, 460});
    twinkles(sparkles, {0, 0}, {900, 240});
    main.gobg = halo.setActive(false);

    // Has the same anchor as the halo but is a separate node, so the two can be shown
    // independently. Being built later, it lies in front.
    Node& holder = pinned(screen, "title", logoAnchor, {0, 0}).setActive(false);
    auto& logo = holder.add<LogoAnimation>();
    logo.currentAmin = characters::logo(holder, {0, 0});
    // Show() waits for the "end_in" event of the logo's animation, and other events are ignored.
    // The component is captured by reference, and it sits on the node that holds the animated
    // logo.
    logo.currentAmin->onEvent.connect([&logo](const std::string& event) {
        if (event == "end_in") logo.Show();
    });
    main.LogoGO = holder;
}

void buildKnowledge(Node& screen, MainUIController& main) {
    Node& holder = pinned(screen, "knowledge", sunAnchor, {0, 0}, Vec2(sunDiameter)).setActive(false);
    holder.add<ClickPlatformMainMenu>();
    main.AminSun = characters::sun(holder, {0, 0}, sunDiameter);
    main.txtKnowLedge =
        label(holder, "0", {0, -0.12f * sunDiameter}, 0.3f * sunDiameter, palette::bark, 0.78f * sunDiameter);
    main.textSunGO = main.txtKnowLedge->node();
    main.EfKnowledgeGO = twinkles(holder, {0, 0}, Vec2(1.7f * sunDiameter), palette::cream).node().setActive(false);
    main.KnowledgeGO = holder;
}

/// A speech bubble over the gift button, which shows for a moment each time it is activated.
Node& buildGiftNote(Node& header) {
    Node& note = header.addChild("note", {sideButtonX, 96});
    Node& bubble = note.addChild("bubble");
    // A square turned on its corner. The sheet is drawn over it and ends at y = 22, so only about
    // the lower half shows, as the bubble's tail.
    panel(bubble, "tail", {0, 24}, {44, 44}, palette::cream, 8).node().setRotation(45);
    Node& sheet = panel(bubble, "sheet", {-200, 72}, {580, 100}, palette::cream, 40).node();
    label(sheet, "A new gift comes tomorrow", {0, 0}, 38, palette::ink, 540);
    // The bubble pops open in 0.3 seconds, stays opaque until 2.2 and is gone at 2.5. The note
    // itself remains active, only invisible.
    autoplay(note, Clip()
                       .scale("bubble", {{0, 0}, {0.3f, 1, Ease::OutBack}})
                       .alpha("bubble", {{0, 0}, {0.1f, 1}, {2.2f, 1}, {2.5f, 0}}));
    return note;
}

Node& buildHeader(Node& screen, const MenuParts& parts) {
    Node& root = pinned(screen, "header", anchor::bottom, footerPosition);
    auto& header = root.add<ListMapController>();
    header.txtGold = parts.main.txtGold;

    Button& quests = roundButton(root, "_btnQuest", "quests", {-sideButtonX, 0});
    quests.onClick(*parts.switcher.QuestController, &QuestController::Initialize);
    quests.onClick(header, [] { SoundController::playOnce(&SoundClips::ButtonIn); });
    header.NotifiQuesst = notificationDot(quests.node());

    Button& gift = roundButton(root, "_btnDailyGift", "gift", {sideButtonX, 0});
    gift.onClick(parts.main, &MainUIController::_btnDailyGift);
    header.whileGiftDue = layer(gift.node(), "due");
    // The dot lies inside the "due" layer, so it shows only while both are active.
    header.NotifiDaily = notificationDot(*header.whileGiftDue);
    header.ContenMain = buildGiftNote(root);
    // Switching the note off and on starts its clip afresh, even if an earlier refusal is still on
    // display.
    parts.main.giftRefused.connect(header, [&header] { header.ContenMain->setActive(false).setActive(true); });
    return root;
}

Node& buildPlay(Node& screen, MainUIController& main) {
    constexpr Vec2 size{580, 164};
    Node& holder = pinned(screen, "play", anchor::bottom, footerPosition);
    // Has the button's size and is built before it, so it is hidden behind the button until it
    // grows past the edges, to about 644 by 230. It has faded out at 1.2 seconds, and the last key
    // at 2.2 adds a pause of a second before the loop repeats.
    Node& ripple = disc(holder, "ripple", {0, 0}, size, palette::cream.withAlpha(0.5f)).node();
    autoplay(ripple, Clip()
                         .scaleX("", {{0, 0.98f}, {1.2f, 1.11f, Ease::OutQuad}})
                         .scaleY("", {{0, 0.95f}, {1.2f, 1.4f, Ease::OutQuad}})
                         .alpha("", {{0, 1}, {1.2f, 0}, {2.2f, 0}})
                         .loop());
    main.EFBtbLEVEL = ripple;
    Button& play = wideButton(holder, "_btnPlay", "LEVEL 1", {0, 0}, palette::coral, size);
    play.onClick(main, &MainUIController::_btnPlay);
    // The caption given above is only a starting text, and the controller holds the label to
    // replace it.
    main.txtLevelPlay = captionOf(play);
    return holder;
}

} // namespace

void buildMainScreen(MenuParts& parts) {
    MainUIController& main = parts.main;
    Node& screen = main.node();
    main.homeScenery = {"home", buildHome};
    buildKnowledge(screen, main);
    buildLogo(screen, main);

    Button& settings = glassButton(screen, "_btnSetting", "settings", {cornerInset, -cornerInset});
    settings.onClick(main, &MainUIController::_btnSetting).node().setAnchor(anchor::topLeft);

    Node& purse = pinned(screen, "purse", anchor::topRight, goldCounterPosition());
    const auto [shop, gold] = counterButton(purse, "_btnShop", {0, 0});
    parts.shopButton = shop.onClick(main, &MainUIController::_btnShop).node();
    // Must come before buildHeader, which copies this handle into the header.
    main.txtGold = gold;

    Node& header = buildHeader(screen, parts);
    // The play button is built inside this list, after the header, and so becomes the later
    // sibling. The halo, title and sun are not in the list, as their builders have already hidden
    // them.
    main.ListGoMain = {settings.node(), purse, buildPlay(screen, main), header};
    for (const Handle<Node>& item : main.ListGoMain) item->setActive(false);
}

} // namespace spellbough
