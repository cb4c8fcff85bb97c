#pragma once

#include "core/ObjectTag.h"
#include "scenes/treegame/TreeScene.h"
#include "support/CoreTest.h"
#include "support/OpenLevel.h"
#include "tree/Tree.h"
#include "tree/TreeGenerator.h"
#include "treegame/RewardController.h"
#include "treegame/UITreeController.h"

namespace spellbough {

/// The scene of the player's tree, past its tutorial, for a player on level 1. Its gifts hang where no tree grows, so
/// that only the test collects them.
class TreeScreenTest : public CoreTest {
protected:
    TreeScreenTest() {
        world.scenes.add(ObjectTag::SceneKnowlegest, treeScene());
        for (const char* name : {ObjectTag::SceneMainMenu, ObjectTag::SceneGamePlay})
            world.scenes.add(name, {[](Node&) {}});
        StStorageLocal::SetBool(UITreeController::isEnbleTutorialTree, false);
        for (DataTree& tree : trees.ListDataTree) tree.ListGift.clear();
    }

    static Vec2 placeOfGift(int ID) { return {6 + 2 * ID, 1}; }
    /// Returns its ID.
    int hangGift(TypeGift type, int value, int IDTree = 0) {
        auto& gifts = trees.ListDataTree.at(IDTree).ListGift;
        const int ID = static_cast<int>(gifts.size());
        gifts.push_back({ID, type, value, placeOfGift(ID).x, placeOfGift(ID).y});
        return ID;
    }

    void openTree() {
        world.scenes.load(ObjectTag::SceneKnowlegest);
        step(3);
    }
    /// A tile reaches the point in a frame of its own.
    static void growTo(Vec2 point) {
        hub().SetActiveReward(point.x, point.y);
        hub().claimReached();
    }
    static void collect(int ID) { growTo(placeOfGift(ID)); }
    static void collectSeed() { growTo(hub().HatgiongTreeGO->node().worldPosition()); }

    /// What can be read on and below a node.
    static std::vector<std::string> textsOn(const Node& node) {
        std::vector<std::string> texts;
        for (const Text* text : node.findAll<Text>()) texts.push_back(text->text);
        return texts;
    }

    static RewardController& hub() { return *RewardController::instance; }
    static UITreeController& display() { return *UITreeController::instance; }
    static Tree& tree() { return *hub().CurrrentTree->currentTree; }
    static UserData storedPlayer() { return stored<UserData>(GameManager::autoSave); }
    static ListTree storedTrees() { return stored<ListTree>(GameManager::NameDataRewardTree); }

    UserData& player = GameManager::currentData;
    ListTree& trees = GameManager::currrentTreeValue;
};

} // namespace spellbough
