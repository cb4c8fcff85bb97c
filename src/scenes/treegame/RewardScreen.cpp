/*
 * Assembles the tree screen under one root: camera markers, the hub with its tree and gift
 * templates, and a canvas whose parts report to a single UITreeController. Presses go from the
 * buttons to that display, or to the GPC for the level menu. The order of building matters, as
 * later pieces read what earlier ones have stored in the display, and later siblings lie over
 * earlier ones. A PopupQueue watches the picker, the tutorial and the visit popup, and it and the
 * slicing blade consult each other, so that a cut and a popup do not get in each other's way.
 */
#include "scenes/treegame/RewardScreen.h"

#include "core/SoundController.h"
#include "engine/ui/Canvas.h"
#include "scenes/tree/TreeBuilder.h"
#include "scenes/treegame/GiftLook.h"
#include "scenes/treegame/TreePickerLook.h"
#include "scenes/treegame/TreeScenery.h"
#include "scenes/treegame/TreeTutorialLook.h"
#include "scenes/treegame/VisitPopupLook.h"
#include "scenes/widgets/Widgets.h"
#include "toolkit/MultipleObjectTouchBehaviour.h"
#include "tree/CameraTreeController.h"
#include "tree/slicing/SliceController.h"
#include "treegame/GPC.h"
#include "treegame/GameLevelProperty.h"
#include "treegame/RewardController.h"
#include "treegame/TreeFraming.h"
#include "treegame/UITreeController.h"

namespace spellbough {
namespace {

using namespace widgets;

/// Heights above the bottom of the screen.
constexpr float buttonRow = bannerHeight + 115;
// Shared by the camera's framing and the slicing hint, which have to agree on where the tree's
// foot stands.
constexpr float crestHeight = buttonRow + 150;
constexpr float topBarHeight = 170;
/// Between the slicing hint, the lowest of the top pieces, and the gifts and the seed.
constexpr float prizeGap = 24;

// The builder keeps its own copies of the id and the name, so it does not depend on this
// function's locals. Tree 2 is named "tree-2", which also selects its scenery, and it grows as
// species 2.
Template treeTemplate(int id) {
    const std::string name = "tree-" + std::to_string(id);
    return {name, [id, name](Node& root) {
                root.add<GameLevelProperty>();
                buildScenery(root, name);
                buildTreeGenerator(root, {0, 0}, {.species = id});
            }};
}

void buildMarkers(Node& root) {
    Node& holder = root.addChild("markers");
    auto& markers = holder.add<CameraTreeController>();
    markers.tagetBot = holder.addChild("bottom");
    markers.tagetTop = holder.addChild("top");
    markers.tagetRight = holder.addChild("right");
    markers.tagetLeft = holder.addChild("left");
}

RewardController& buildHub(Node& root) {
    Node& node = root.addChild("hub");
    node.sortingOrder = treeOrder::gifts;
    auto& hub = node.add<RewardController>(TypeTree::GameTree);
    hub.currentCam = Camera::main();
    // Pushed in ascending order, so that the templates stand in the order of their ids.
    for (int id = 0; id < ListTree::treeCount; ++id) hub.Listprefab.push_back(treeTemplate(id));
    giveGiftTemplates(hub);
    return hub;
}

// TreeFraming takes shares of the canvas's height, not canvas units. On a canvas 1920 units high,
// the headroom is 170 / 1920, about 0.09, and the prize headroom (482 + 24) / 1920, about 0.26.
// The main camera must exist by now.
void frameAbove(const Node& canvas) {
    auto& framing = Camera::main()->node().add<TreeFraming>();
    framing.footroom = crestHeight / canvas.size().y;
    framing.headroom = topBarHeight / canvas.size().y;
    framing.prizeHeadroom = (slicingHintBottom + prizeGap) / canvas.size().y;
}

void buildTopBar(Node& canvas, UITreeController& display, RewardController& hub) {
    Button& back = glassButton(canvas, "_btnBack", "back", {cornerInset, -cornerInset});
    display.btnBack = back.onClick(display, &UITreeController::_btnBack).node().setAnchor(anchor::topLeft);

    // Offsets run left from the top right corner to the middle of each pill. The first pill ends
    // 38 units from the edge; the second ends one pill's width plus 58 units from it, which leaves
    // 20 units between them.
    const Counter gold = counterPill(canvas, "gold", {-38 - counterSize.x / 2, -cornerInset});
    hub.PotisionGold = gold.root.setAnchor(anchor::topRight).child(0);
    display.txtGold = gold.value;

    const Counter knowledge = counterPill(canvas, "knowledge", {-58 - counterSize.x * 1.5f, -cornerInset}, "icon/sun");
    knowledge.root.setAnchor(anchor::topRight).child(0).setScale(0.85f).get<Image>()->color = palette::gold;
    display.txtKnowledge = knowledge.value;
}

Button& captionedButton(Node& row, std::string name, const std::string& iconName, float x, std::string caption) {
    Button& button = roundButton(row, std::move(name), iconName, {x, 8});
    label(button.node(), std::move(caption), {0, -94}, 30, palette::white).spaced(0.04f);
    return button;
}

void buildButtonRow(Node& canvas, UITreeController& display, GPC& play) {
    Node& row = pinned(canvas, "buttons", anchor::bottom, {0, buttonRow});
    Button& regrow = captionedButton(row, "_btnReplay", "replay", -410, "REGROW");
    Node& mark = disc(regrow.node(), "video", {50, 48}, {56, 56}, palette::coral).node();
    icon(mark, "video", {0, 0}, 38, palette::white);
    display.ButtonReGrow = regrow.onClick(display, &UITreeController::_btnReplay).node();

    // The two ways onward come and go together.
    Node& onward = row.addChild("onward");
    // The display gets the parent of both buttons rather than one of them, so switching this node
    // switches the pair.
    display.ButtonNextLevel = onward;
    Button& next = wideButton(onward, "_btnNextLevel", "", {0, 0}, palette::leaf);
    display.txtLevel = captionOf(next.onClick(display, &UITreeController::_btnNextLevel));

    Button& levels = captionedButton(onward, "toLevelMenu", "star", 410, "PUZZLES");
    levels.onClick(play, [&play] {
        SoundController::playOnce(&SoundClips::ButtonIn);
        play.toLevelMenu();
    });
}

/// Lifts as the scene opens, and falls while the player leaves, when it also keeps every button from being pressed.
void buildCurtain(Node& canvas, UITreeController& display) {
    Node& curtain = layer(canvas, "curtain");
    curtain.add<Image>(palette::dim.withAlpha(1));
    curtain.add<PointerTarget>();
    // Even when clear, the curtain lies over the whole front layer, so it has to let presses
    // through until the player leaves.
    curtain.blocksPointer = false;
    auto& animator = autoplay(curtain, clips::fadeOut({}, 0.5f));
    // Stays clear for 0.25 s and is opaque at exitSeconds, which must therefore remain above 0.25.
    animator.add("fall", Clip().alpha({}, {{0.25f, 0}, {UITreeController::exitSeconds, 1}}));
    display.leaving.connect(animator, [&animator] {
        // Blocks at once, before the fall becomes visible, so that no second choice can be made on
        // the way out.
        animator.node().blocksPointer = true;
        animator.play("fall");
    });
}

} // namespace

void buildRewardScreen(Node& root, GPC& play) {
    buildMarkers(root);
    RewardController& hub = buildHub(root);
    Node& canvas = Canvas::addTo(root, "Canvas", treeOrder::display);
    frameAbove(canvas);

    auto& display = canvas.add<UITreeController>();
    display.panelTutorial = buildSlicingHint(canvas, crestHeight);
    buildButtonRow(canvas, display, play);
    const ListTreeController& picker = buildTreePicker(canvas);
    hub.currentPanelTree = buildToasts(canvas);

    Node& front = layer(canvas, "front");
    front.sortingOrder = treeOrder::popups;
    // Under the top bar: Back has to stay within reach, as a second press of it leaves.
    buildVisitPopup(front, display);
    buildTopBar(front, display, hub);
    display.panelTutorialStep1 = buildTreeTutorial(front, display);
    // Added after its siblings in the front layer, so that it also covers the top bar and the
    // popups.
    buildCurtain(front, display);

    auto& popups = front.add<PopupQueue>();
    display.popups = popups;
    popups.watch(picker.whileOpen);
    popups.watch(display.panelTutorialStep1);
    // Watches the card, not the popup's root: the closing clips switch the card off after 0.35 s,
    // while the root stays active longer and would hold up the queue.
    popups.watch(display.PanelPopup->node().at("card"));

    root.addChild("touch").add<MultipleObjectTouchBehaviour>();
    // The blade hears every press, also those that land on a dim layer.
    SliceController& blade = buildSlicer(root);
    // To the blade, a watched popup counts the same as a running tutorial.
    blade.isShowTut = [&display, &popups] { return display.isShowTut || popups.isAnyUp(); };
    // A handle instead of a reference, since the queue may ask after the blade is gone; a missing
    // blade then counts as no drag.
    popups.holdWhile([blade = Handle<SliceController>(&blade)] { return blade && blade->inDrag; });
}

} // namespace spellbough
