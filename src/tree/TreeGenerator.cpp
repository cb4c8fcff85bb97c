#include "tree/TreeGenerator.h"

#include "core/GameManager.h"
#include "tree/CameraTreeController.h"
#include "tree/RewardHub.h"

namespace spellbough {

namespace {

constexpr float fullBudget = 0.25f;
constexpr float secondTreeBudget = 0.1f;
/// For a tree planted with no regrowth left.
constexpr float spentBudget = 0.001f;

/// The budget for a new tree of the record's tree on show. The player's tree pays a regrowth for it.
float takeBudget(RewardHub& hub) {
    UserData& player = GameManager::currentData;
    const float budget = std::min(player.CurrentMass, hub.shownTree() == 1 ? secondTreeBudget : fullBudget);
    // A look at another tree must not shrink the player's own.
    if (hub.shownTree() == player.IDTreeee) {
        player.CurrentMass = budget;
        GameManager::SaveData();
    }
    return budget;
}

} // namespace

void TreeGenerator::onStart() {
    if (RewardHub::current && !RewardHub::current->CurrrentTree) RewardHub::current->CurrrentTree = this;
    generateTree(0, 0, 0);
}

void TreeGenerator::generateTree(float xPosition, float startAngle, float loopAngle) {
    removeTree();
    Node& planted = instantiate(treePrefabs, node());
    planted.setRotation(0).setPosition({xPosition / planted.worldScale().x, 0}).setActive(true);
    currentTree = planted.get<Tree>();
    currentTree->startAngle = startAngle;
    currentTree->loopAngle = loopAngle;
    currentTree->_TreeGenerator = this;
    currentTree->clampMass = budgetForNewTree();
    onSpawnNewTree.emit();
}

float TreeGenerator::budgetForNewTree() {
    RewardHub* hub = RewardHub::current.get();
    if (!hub || !hub->grantsRewards()) return fullBudget;
    if (hub->CountRePlayCutTree <= 0) return spentBudget;
    --hub->CountRePlayCutTree;
    // A seed makes the next tree the record's, and its budget the player's, while this one still stands: the tree
    // grows again as it grew before, not on the budget of a tree that is not here.
    if (firstPlanting && firstPlanting->tree != hub->shownTree()) return firstPlanting->budget;
    firstPlanting = Planting{hub->shownTree(), takeBudget(*hub)};
    return firstPlanting->budget;
}

void TreeGenerator::removeTree() {
    if (!currentTree) return;
    std::exchange(currentTree, nullptr)->removeTree();
    if (CameraTreeController::instance) CameraTreeController::instance->reset();
}

} // namespace spellbough
