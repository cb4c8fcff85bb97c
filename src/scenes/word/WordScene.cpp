#include "scenes/word/WordScene.h"

#include "board/BoardLinks.h"
#include "board/LevelCursor.h"
#include "core/GameManager.h"
#include "engine/render/Camera.h"
#include "ingame/PageIndex.h"
#include "scenes/ingame/IngameScreens.h"
#include "scenes/ingame/PageThemes.h"
#include "scenes/panels/Panels.h"
#include "scenes/word/BoardView.h"

namespace spellbough {

namespace {

// Components are created in the order they are added: the links, the theme, the board, and then all that listens to it.
void build(Node& root) {
    if (!GameManager::isStartedOrLoad(ObjectTag::SceneLoading)) return;
    // The page decides the theme, so the cursor has to be right before anything is built.
    alignLevelCursor();
    Camera::addMain(root);
    const WordLayers layers(root);
    auto& links = root.addChild("links").add<BoardLinks>();
    LoadColorIngame& theme = buildPageTheme(root, layers);
    const Color accent = theme.ListbgIngame.at(currentPageIndex()).ColorMain;
    const BoardView board = buildBoard(layers, accent);
    UIGamePlayController& display = buildIngameScreens(layers, board, links, theme);
    addWordScenePanels(layers.popups, display, links, accent);
}

std::vector<std::string> largeArt() {
    return {"scenery/" + pageThemes().at(currentPageIndex()).GOBg.name};
}

} // namespace

SceneRecipe wordScene() {
    return {build, largeArt};
}

} // namespace spellbough
