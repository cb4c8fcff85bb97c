/*
 * Puts together the scene in which a level is played and ends it once its stars are filled.
 * buildLevelPlay frames the camera, adds the hub, light, touches, scenery and slicer, and then
 * lays the canvas over them with counters, controls and hidden panels. It also leaves a
 * LevelEnding on the canvas, which endLevelWhenFilled later joins to the stars, so that has to be
 * called second. When the stars are full, LevelEnding settles the rewards, fades the controls and
 * brings up the completion panel.
 */
#include "scenes/treelevels/TreeLevels.h"

#include "core/Bridge.h"
#include "core/SoundController.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "scenes/tree/TreeBuilder.h"
#include "scenes/treegame/TreeScenery.h"
#include "scenes/treelevels/LevelDesign.h"
#include "scenes/treelevels/LevelPanels.h"
#include "scenes/widgets/Widgets.h"
#include "toolkit/CameraClamp.h"
#include "toolkit/CameraDragZoom.h"
#include "toolkit/FuncStr.h"
#include "toolkit/MultipleObjectTouchBehaviour.h"
#include "tree/fields/TotalLightController.h"
#include "treegame/GPC.h"
#include "treegame/RewardController.h"
#include "treegame/panels/LevelCompleteController.h"
#include "treegame/panels/PausePanelController.h"
#include "treegame/panels/SliceCountViewConroller.h"
#include "treegame/panels/TimeCountController.h"
#include "treegame/stars/GameStarController.h"
#include "treegame/transitions/AddCircleScaleAnimation.h"

#include <fmt/core.h>

namespace spellbough {

using namespace widgets;

namespace {

/// The share of the screen's height that lies below the crest of the ground.
constexpr float groundShare = 0.17f;
// A share of the full view's size: from a size of 6 two fingers can come as close as 3.3.
constexpr float closestZoom = 0.55f;
/// From the winning flower to the completion panel.
constexpr float leafFallSeconds = 2.4f;

/// Plays the end of the level.
class LevelEnding : public Component {
public:
    // Relies on both handles below, which buildLevelPlay fills in after adding this component.
    void begin() {
        // First, or the withering flowers would put their stars out again.
        GPC::instance->gamePreComplete();
        GPC::instance->awardStars();
        GPC::instance->gameComplete();
        // A new tree would start the counters over before the stars are judged.
        RewardController::instance->CountRePlayCutTree = 0;
        // Fading only hides the buttons. Without this, pause and replay could still be pressed
        // while the leaves fall.
        controls->blocksPointer = false;
        tween::fade(*controls, 0, 0.4f);
        SoundController::play(&SoundClips::WinGame);
        // The wait of 2.4 seconds outlasts the fade of 0.4, so the controls are gone before the
        // panel comes.
        after(leafFallSeconds, [this] { panel->show(); });
    }

    Handle<Node> controls;
    Handle<LevelCompleteController> panel;
};

/// The whole level is in view at first, on any screen. Two fingers can come closer and move about within that view.
void frameLevel(Node& root, const LevelDesign& design) {
    Camera& camera = *Camera::main();
    // A screen taller than the reference gets a larger size in proportion: at 1.25 times the
    // height, a viewSize of 6 becomes 7.5.
    camera.orthographicSize = design.viewSize * engine().screenSize().y / referenceScreen.y;
    // Puts the crest, at y 0, the wanted share above the lower edge. With a size of 5 the camera
    // stands at 3.3 and sees down to -1.7, which is 17% of the 10 units in view.
    camera.node().setPosition({0, camera.orthographicSize * (1 - 2 * groundShare)});

    auto& zoom = camera.node().add<CameraDragZoom>();
    zoom.maxCameraSize = camera.orthographicSize;
    zoom.minCameraSize = camera.orthographicSize * closestZoom;
    Node& limits = root.addChild("camera limits");
    // The corners are read from the camera as it stands, so its size and position must be final by
    // now.
    limits.addChild("lower left", camera.visibleWorld().min);
    limits.addChild("upper right", camera.visibleWorld().max);
    limits.add<CameraClamp>();
}

void addHub(Node& root) {
    auto& hub = root.addChild("hub").add<RewardController>(TypeTree::GameTree);
    hub.hostsLevel = true;
    // None of the player's trees, some of which count as dead at the weight of a level's whole tree.
    hub.currentLevel = -1;
}

/// A count with its limit. The count is the first Text.
Node& addCounter(Node& bar, float x, const std::string& iconName, int limit) {
    Node& pill = disc(bar, iconName, {x, 0}, {330, 100}, palette::glass).node();
    // The limit's label has to follow this one, or it would be the first Text.
    label(pill, ": 00", {-26, 0}, 52, palette::white, 112).aligned(anchor::left);
    icon(pill, iconName, {-114, 0}, 56, palette::white);
    picture(pill, "ui/star", {62, 0}, 40);
    label(pill, std::to_string(limit), {114, 0}, 42, palette::gold);
    return pill;
}

void addCounters(Node& canvas, int levelID) {
    // The completion panel derives its captions from the same call, so the limits shown during
    // play and at the end agree.
    const LevelLimits limits = limitsOf(LevelData::getLevelStarChallenges(levelID));
    Node& bar = pinned(canvas, "counters", anchor::top, {0, -cornerInset});
    // At 178 to either side, pills 330 wide leave a gap of 26 between them.
    addCounter(bar, -178, "clock", static_cast<int>(limits.seconds)).add<TimeCountController>();
    addCounter(bar, 178, "scissors", limits.slashes).add<SliceCountViewConroller>();
}

void addHint(Node& parent, const LevelDesign& design, int levelID) {
    Node& plate = panel(parent, "hint", {0, 116}, {1010, 184}, palette::ink.withAlpha(0.72f), 44).node();
    plate.setAnchor(anchor::bottom);
    // IDs count from 0 and players from 1, so ID 0 reads "LEVEL 1".
    label(plate, fmt::format("LEVEL {}: {}", levelID + 1, FuncStr::upperCase(design.name)), {0, 56}, 32, palette::gold)
        .spaced(0.08f);
    paragraph(plate, design.hint, {0, -24}, {950, 104}, 38, palette::white);
}

void addButtons(Node& controls, GPC& play, PausePanelController& pausePanel) {
    const auto click = [] { SoundController::playOnce(&SoundClips::ButtonIn); };
    Button& pause = glassButton(controls, "pause", "pause", {cornerInset, -cornerInset});
    // The node is called "pause" while the method it calls is show, so the handler's name has to
    // be given separately.
    pause.handlerName = "show";
    pause.onClick(play, click).onClick(pausePanel, &PausePanelController::show).node().setAnchor(anchor::topLeft);
    Button& replay = glassButton(controls, "replay", "replay", {-cornerInset, -cornerInset});
    replay.onClick(play, click).onClick(play, &GPC::replay).node().setAnchor(anchor::topRight);
}

} // namespace

void buildLevelPlay(Node& root, GPC& play, int levelID) {
    // Loaded before anything is added, so a faulty file throws while the root is still untouched.
    const LevelDesign& design = LevelDesign::load(levelID);
    Bridge::instance->HideBanner();
    // Works on the main camera, which must exist before this function is called.
    frameLevel(root, design);
    addHub(root);
    root.addChild("light and wind").add<TotalLightController>();
    root.addChild("touches").add<MultipleObjectTouchBehaviour>();
    buildScenery(root, design.scenery);
    buildSlicer(root);

    Node& canvas = Canvas::addTo(root, "Canvas", treeOrder::display);
    addCounters(canvas, levelID);
    // Hint and buttons live in this layer and fade with it at the end. The counters hang on the
    // canvas itself and stay visible. The panels are added to the canvas later, so they lie over
    // the layer.
    Node& controls = layer(canvas, "controls");
    addHint(controls, design, levelID);
    addButtons(controls, play, buildPausePanel(canvas, play, design));
    auto& ending = canvas.add<LevelEnding>();
    ending.controls = controls;
    ending.panel = buildCompletionPanel(canvas, play, levelID);

    // Comes last so as to cover the panels too, and starts out fully transparent.
    Node& iris = disc(canvas, "iris", {0, 0}, {4, 4}, transitionColor.withAlpha(0)).node();
    iris.add<AddCircleScaleAnimation>(AddCircleScaleAnimation::CircleType::BLACK);
}

void endLevelWhenFilled(GameStarController& stars) {
    // Without a LevelEnding in the scene, at(0) has nothing to return.
    stars.onStarsFilledAll.connect(*engine().findAll<LevelEnding>().at(0), &LevelEnding::begin);
}

// A scenery called "night" gives "scenery/night" and "scenery/ground-night". The design stays
// loaded, so asking again does not read the file twice.
std::vector<std::string> levelArt(int levelID) {
    const std::string& scenery = LevelDesign::load(levelID).scenery;
    return {"scenery/" + scenery, "scenery/ground-" + scenery};
}

} // namespace spellbough
