/*
 * Decides what the tree scene holds: if the GPC has parked level properties, it builds that level,
 * otherwise the reward screen. The list of large art makes the same choice and has to stay in step
 * with it.
 */
#include "scenes/treegame/TreeScene.h"

#include "core/GameManager.h"
#include "core/ObjectTag.h"
#include "engine/render/Camera.h"
#include "scenes/treegame/RewardScreen.h"
#include "scenes/treelevels/TreeLevels.h"
#include "treegame/GPC.h"
#include "treegame/LevelInitialize.h"

namespace spellbough {
namespace {

void build(Node& root) {
    if (!GameManager::isStartedOrLoad(ObjectTag::SceneMainMenu)) return;
    Camera::addMain(root);
    // Copied before the GPC is added, so the choice below rests on the state at entry.
    const auto parked = GPC::initPlayingProperties();
    auto& play = root.addChild("play").add<GPC>();
    root.addChild("level").add<LevelInitialize>();
    if (parked) {
        buildLevelPlay(root, play, parked->initializeProperty->levelID);
    } else {
        buildRewardScreen(root, play);
    }
}

std::vector<std::string> largeArt() {
    const auto& parked = GPC::initPlayingProperties();
    return parked ? levelArt(parked->initializeProperty->levelID) : std::vector<std::string>();
}

} // namespace

SceneRecipe treeScene() {
    return {build, largeArt};
}

} // namespace spellbough
