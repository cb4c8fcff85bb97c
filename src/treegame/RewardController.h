#pragma once

#include "core/GameManager.h"
#include "engine/render/Camera.h"
#include "tree/RewardHub.h"
#include "treegame/GiftTreeController.h"
#include "treegame/RewardItem.h"

namespace spellbough {

/// Makes the player's tree a source of rewards. It creates the current tree, hangs that tree's gifts and the next
/// tree's seed around it, and collects whatever a bough grows into. A hub of the Main kind does none of this.
class RewardController : public RewardHub {
public:
    /// The first one created.
    static inline Handle<RewardController> instance;

    explicit RewardController(TypeTree kind) : curentTree(kind) {}

    bool grantsRewards() const override { return curentTree == TypeTree::GameTree && !hostsLevel; }
    int shownTree() const override { return currrentValue.IDCurrentTree; }
    /// Notes the gifts and the seed that a tile reaches. They are paid once every tile has reported.
    void SetActiveReward(float X, float Y) override;
    /// Pays for what the tiles have reached since the last time, in one write, so that a kill keeps all of it or
    /// none. Runs after the frame's updates.
    void claimReached();
    /// Claims and pays a gift of the tree that stands in this scene.
    void ActiveGift(int IDGift);
    /// Stores the tree record.
    void SaveData() const { GameManager::saveTrees(); }
    void CreateTree(int ID);
    /// Null when the record has none with that ID.
    DataTree* findTree(int ID) const;

    TypeTree curentTree;
    /// The scene plays a tree level. The hub then places nothing, touches no record and never runs out of regrowths.
    bool hostsLevel = false;

    /// Each of these five has a RewardItem and a BoxCollider on its root.
    Template RewardGold, RewardHinRandom, RewardHinChosse, RewardHinGreat;
    /// The seed.
    Template HatgiongTree;
    /// By tree ID. Each has a GameLevelProperty on its root and holds a TreeGenerator.
    std::vector<Template> Listprefab;
    /// Where the gold counter is.
    Handle<Node> PotisionGold;
    /// The toasts.
    Handle<GiftTreeController> currentPanelTree;
    Handle<Camera> currentCam;

    /// The gifts and the seed that are still to be collected.
    std::vector<Handle<RewardItem>> ListRewad;
    Handle<RewardItem> HatgiongTreeGO;
    /// Reached by a tile and not yet paid.
    std::vector<Handle<RewardItem>> reached;
    bool isSeedReached = false;
    /// The tree record.
    ListTree& currrentValue = GameManager::currrentTreeValue;

private:
    void onCreate() override;
    void onLateUpdate(float /*dt*/) override { claimReached(); }
    void initialization();
    const Template* templateFor(TypeGift type) const;
    RewardItem* hang(const Template& recipe, Vec2 position);
    /// The tree that the seed of the record's current tree unlocks.
    DataTree* nextTree() const;
    void collectSeed();
    Sequence DelaySlepCamera(float timeDelay);
};

} // namespace spellbough
