#include "scenes/treegame/TreeScene.h"

#include "core/GameManager.h"
#include "core/ObjectTag.h"
#include "engine/render/Camera.h"
#include "scenes/treegame/RewardScreen.h"
#include "treegame/GPC.h"
#include "treegame/LevelInitialize.h"

namespace spellbough {
namespace {

void build(Node& root) {
    if (!GameManager::isStartedOrLoad(ObjectTag::SceneMainMenu)) return;
    Camera::addMain(root);
    auto& play = root.addChild("play").add<GPC>();
    root.addChild("level").add<LevelInitialize>();
    buildRewardScreen(root, play);
}

} // namespace

SceneRecipe treeScene() {
    return {build, {}};
}

} // namespace spellbough
