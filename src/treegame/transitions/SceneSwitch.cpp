/*
 * Starts the leaving effects, loads the next scene in the background, and holds it back until the
 * longest effect has had its time. Change shares the load with inLoading, and a sequence on a new
 * child of the root lets the scene in.
 */
#include "treegame/transitions/SceneSwitch.h"

#include "core/ObjectTag.h"
#include "engine/Engine.h"
#include "treegame/GPC.h"
#include "treegame/transitions/SceneSwitchAnimation.h"

namespace spellbough {

namespace {

/// Weak, so that a change which some other load has replaced does not count as under way for ever.
struct Change {
    std::weak_ptr<SceneLoad> load;
};

Sequence activateWhenReady(std::weak_ptr<SceneLoad> change, float minimumDelay) {
    // Counted in real time, so a game paused at time scale 0 can still change scene.
    const double earliest = engine().time.realNow + minimumDelay;
    while (!change.expired()) {
        if (change.lock()->progress >= SceneLoad::heldProgress && engine().time.realNow >= earliest) {
            change.lock()->allowActivation = true;
            co_return;
        }
        co_await nextFrame();
    }
}

} // namespace

bool SceneSwitch::inLoading() {
    const auto load = engine().shared<Change>().load.lock();
    return load && !load->done;
}

void SceneSwitch::openLevel(std::shared_ptr<LevelInitializeProperty> initializeProperty) {
    // Checked here as well as in loadNewScene, because a dropped request must not replace the
    // properties of the play that is already loading.
    if (inLoading()) return;
    GPC::initPlayingProperties() = std::make_shared<LevelPlayingProperties>(std::move(initializeProperty));
    loadNewScene(ObjectTag::SceneKnowlegest);
}

void SceneSwitch::loadLevelMenu() {
    loadNewScene(levelMenuScene);
}

void SceneSwitch::loadNewScene(const std::string& newScene) {
    if (inLoading()) return;
    const float minimumDelay = SceneSwitchAnimation::scenesOut(engine().root());

    const auto load = engine().scenes.loadInBackground(newScene);
    load->allowActivation = false;
    load->completed.connect([] { engine().time.scale = 1; });
    engine().shared<Change>().load = load;
    auto& host = engine().root().addChild("scene switch").add<SceneSwitchLoadingController>();
    host.start(activateWhenReady(load, minimumDelay));
}

} // namespace spellbough
