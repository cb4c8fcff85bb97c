/*
 * Puts the game together: services and engine first, then what hangs on the persistent root, then
 * the scenes, and finally the loading scene that starts play.
 */
#include "scenes/Game.h"

#include "core/ObjectTag.h"
#include "scenes/ads/HouseAdView.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/notices/SaveNoticeLook.h"
#include "scenes/treegame/TreeScene.h"
#include "scenes/treelevels/TreeLevels.h"
#include "scenes/word/WordScene.h"

namespace spellbough {

Game::Game(Platform platform, Vec2 screenSize, const std::filesystem::path& dataFolder, Settings settings)
    : services_(std::move(settings), dataFolder, platform.clock, platform.web), engine_(platform, screenSize) {
    services_.runUnder(engine_.persistentRoot());
    // This view and the save notice sit on the persistent root and not in a scene, so a scene
    // change leaves them in place.
    HouseAdView::addTo(engine_.persistentRoot(), services_.ads);
    addSaveNotice(engine_.persistentRoot());
    addScenes();
    // Comes after addScenes, because a scene has to be registered under its tag before it can be
    // loaded by it.
    engine_.scenes.load(ObjectTag::SceneLoading);
}

void Game::addScenes() {
    SceneLoader& scenes = engine_.scenes;
    scenes.add(ObjectTag::SceneLoading, loadingScene(services_.services()));
    scenes.add(ObjectTag::SceneMainMenu, menuScene());
    scenes.add(ObjectTag::SceneGamePlay, wordScene());
    scenes.add(ObjectTag::SceneKnowlegest, treeScene());
    addTreeLevels(scenes);
}

} // namespace spellbough
