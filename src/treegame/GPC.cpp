/*
 * Runs one play of the tree scene: onCreate takes the parked play and connects to the tree events,
 * onUpdate adds time, and slashes and flowers count while playing is set. awardStars only judges
 * and stores, and gameComplete only clears the scene. Neither changes playing, so the count stops
 * through gamePreComplete and starts again with softResetGame.
 */
#include "treegame/GPC.h"

#include "engine/platform/Random.h"
#include "tree/Tree.h"
#include "tree/TreeEvents.h"
#include "tree/foliage/LightAbsorber.h"
#include "tree/foliage/TreeLeaf.h"
#include "treegame/UITreeController.h"
#include "treegame/panels/LevelMenuController.h"
#include "treegame/transitions/SceneSwitch.h"

namespace spellbough {

namespace {

constexpr float longestLeafDelay = 3;

// The type under which engine().shared holds the parked play.
struct ParkedPlay {
    std::shared_ptr<LevelPlayingProperties> play;
};

} // namespace

std::shared_ptr<LevelPlayingProperties>& GPC::initPlayingProperties() {
    return engine().shared<ParkedPlay>().play;
}

void GPC::onCreate() {
    // Emptying the slot keeps a later scene from picking up this same play; with nothing parked, a
    // new play of level 0 is made.
    playingProperties = std::exchange(initPlayingProperties(), nullptr);
    if (!playingProperties)
        playingProperties = std::make_shared<LevelPlayingProperties>(std::make_shared<LevelInitializeProperty>(0));
    instance = this;

    TreeEvents& events = treeEvents();
    events.addSlice.connect(*this, &GPC::addSlice);
    events.addFlower.connect(*this, &GPC::addFlower);
    events.removeFlower.connect(*this, &GPC::removeFlower);
}

void GPC::onUpdate(float dt) {
    if (playing) playingProperties->time.setParam(playingProperties->time.param() + dt);
}

void GPC::addSlice() {
    if (!playing) return;
    playingProperties->sliced.setParam(playingProperties->sliced.param() + 1);
    if (UITreeController::instance && UITreeController::isTutorialOwed())
        UITreeController::instance->SetShowTutorial(false);
}

void GPC::addFlower(LightAbsorber& flower) {
    if (playing && gameStars) gameStars->addFlower(flower);
}

void GPC::removeFlower(LightAbsorber& flower) {
    if (playing && gameStars) gameStars->removeFlower(flower);
}

void GPC::softResetGame() {
    playingProperties->reset();
    if (gameStars) gameStars->reset();
    playing = true;
}

void GPC::replay() {
    // replay and toLevelMenu share touched, so a second press, on either button, cannot start
    // another scene change.
    if (std::exchange(touched, true)) return;
    SceneSwitch::openLevel(
        LevelMenuController::getLevelInitializeProperty(playingProperties->initializeProperty->levelID));
}

void GPC::toLevelMenu() {
    if (!std::exchange(touched, true)) SceneSwitch::loadLevelMenu();
}

void GPC::awardStars() const {
    playingProperties->initializeProperty->checkAllStarChallenge(*playingProperties);
}

void GPC::gameComplete() {
    for (Tree* tree : engine().findAll<Tree>()) {
        // It lasts until the end of the frame, and must not put out fresh leaves meanwhile.
        tree->setEnabled(false);
        tree->destroy();
    }
    // Each leaf draws its own delay of 0 to 3 seconds, so the leaves come down gradually and not
    // all at once.
    for (TreeLeaf* leaf : engine().findAll<TreeLeaf>())
        leaf->leafFall(engine().random().range(0.f, longestLeafDelay), true);
    for (LightAbsorber* flower : engine().findAll<LightAbsorber>()) flower->toxicWithered();
}

} // namespace spellbough
