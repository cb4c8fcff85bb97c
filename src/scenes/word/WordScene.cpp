#include "scenes/word/WordScene.h"

#include "board/BoardLinks.h"
#include "board/LevelCursor.h"
#include "core/GameManager.h"
#include "engine/render/Camera.h"
#include "scenes/widgets/Widgets.h"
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
    namespace palette = widgets::palette;
    links.theme = {palette::coral, palette::white, palette::ink, palette::white, palette::cream};
    widgets::backdrop(layers.backdrop, "page-3");
    buildBoard(layers);
}

} // namespace

SceneRecipe wordScene() {
    return {build, {}};
}

} // namespace spellbough
