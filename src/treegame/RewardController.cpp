/*
 * Builds the player's tree with its rewards and collects them in two stages. Tiles report points
 * to SetActiveReward, which only moves caught gifts to reached and flags the seed; claimReached
 * then pays for them in one transaction through ActiveGift and collectSeed. currentLevel keeps the
 * ID that CreateTree was given, while the record's IDCurrentTree moves on once the seed is
 * collected.
 */
#include "treegame/RewardController.h"

#include "core/Bridge.h"
#include "core/ObjectTag.h"
#include "core/StStorageLocal.h"
#include "toolkit/FuncIns.h"
#include "tree/CameraTreeController.h"
#include "treegame/UITreeController.h"

namespace spellbough {

namespace {

/// The introduction looks this high for this long, to show what there is to reach.
constexpr float introHeight = 8;
constexpr float introSeconds = 1.5f;

/// Only the first two trees bear a seed.
std::optional<float> seedHeight(int treeID) {
    if (treeID == 0) return 8.5f;
    if (treeID == 1) return 5.5f;
    return std::nullopt;
}

} // namespace

void RewardController::onCreate() {
    if (!GameManager::isStartedOrLoad(ObjectTag::SceneMainMenu)) return;
    // Registration comes before the grantsRewards check, so a hub that hosts a level can be found
    // as well.
    if (!instance) {
        instance = this;
        current = this;
    }
    if (!grantsRewards()) return;

    initialization();
    isCameraStart = true;
    CreateTree(currrentValue.IDCurrentTree);
    Bridge::instance->ShowBanner();
}

DataTree* RewardController::findTree(int ID) const {
    auto& trees = currrentValue.ListDataTree;
    const auto found = std::ranges::find(trees, ID, &DataTree::IDTree);
    return found == trees.end() ? nullptr : &*found;
}

// Goes by the order of the list, not by ID; the last entry has no next tree.
DataTree* RewardController::nextTree() const {
    DataTree* tree = findTree(currrentValue.IDCurrentTree);
    return tree && tree != &currrentValue.ListDataTree.back() ? std::next(tree) : nullptr;
}

const Template* RewardController::templateFor(TypeGift type) const {
    switch (type) {
    case TypeGift::Gold: return &RewardGold;
    case TypeGift::HintRandom: return &RewardHinRandom;
    case TypeGift::HintPick: return &RewardHinChosse;
    case TypeGift::HintGreat: return &RewardHinGreat;
    default: return nullptr;
    }
}

RewardItem* RewardController::hang(const Template& recipe, Vec2 position) {
    return instantiate(recipe, node()).setPosition(position).get<RewardItem>();
}

void RewardController::initialization() {
    const DataTree* tree = findTree(currrentValue.IDCurrentTree);
    if (!tree) return;
    for (const GiftTree& gift : tree->ListGift) {
        const Template* recipe = gift.isClaim ? nullptr : templateFor(gift.typeGift);
        RewardItem* item = recipe ? hang(*recipe, {gift.PotisionX, gift.PotisionY}) : nullptr;
        if (!item) continue;
        item->currentReward = gift.typeGift;
        item->Value = gift.Value;
        item->IDGift = gift.ID;
        ListRewad.emplace_back(item);
    }

    const auto height = seedHeight(tree->IDTree);
    // The seed hangs only while the next tree is still locked.
    const DataTree* next = nextTree();
    if (height && next && !next->isActive) HatgiongTreeGO = hang(HatgiongTree, {0, *height});
}

void RewardController::CreateTree(int ID) {
    // An ID outside Listprefab shows template 0: with four templates, 4 and -1 both do.
    const bool isKnown = ID >= 0 && std::cmp_less(ID, Listprefab.size());
    FuncIns::instantiateBefore(Listprefab.at(isKnown ? ID : 0), node());
    currentLevel = ID;
    start(DelaySlepCamera(introSeconds));
}

// The high view holds for 1.5 seconds, then isCameraStart is cleared, and the standard camera size
// returns 0.5 seconds later.
Sequence RewardController::DelaySlepCamera(float timeDelay) {
    CameraTreeController::instance->reset(introHeight);
    co_await seconds(timeDelay);
    isCameraStart = false;
    co_await seconds(0.5f);
    currentCam->orthographicSize = Camera::standardSize;
    CameraTreeController::instance->reset();
}

void RewardController::SetActiveReward(float X, float Y) {
    if (!grantsRewards()) return;
    const Vec2 point(X, Y);
    // Items that satisfy the predicate stay in front, so the returned tail holds the caught ones.
    // Empty handles count as staying, which keeps catches from being called on them.
    const auto caught = std::ranges::stable_partition(
        ListRewad, [&](const Handle<RewardItem>& item) { return !item || !item->catches(point); });
    // Copied before the erase below, which takes them off ListRewad so that a second tile cannot
    // catch the same gift.
    reached.insert(reached.end(), caught.begin(), caught.end());
    ListRewad.erase(caught.begin(), caught.end());
    if (HatgiongTreeGO && HatgiongTreeGO->catches(point)) isSeedReached = true;
}

void RewardController::claimReached() {
    if (reached.empty() && !isSeedReached) return;
    const auto together = StStorageLocal::transaction();
    // The list is emptied up front, so the next call does not find these items again. _btnClick
    // destroys the item's node, but that lasts until the end of the frame, so Value can still be
    // read for the toast.
    for (const Handle<RewardItem>& item : std::exchange(reached, {})) {
        if (!item) continue;
        item->_btnClick();
        currentPanelTree->ShowGift(item->Value, item->currentReward);
    }
    if (std::exchange(isSeedReached, false) && HatgiongTreeGO) collectSeed();
}

void RewardController::ActiveGift(int IDGift) {
    // Once the seed is collected the record's current tree is the next one, whose gifts do not hang here.
    DataTree* tree = findTree(currentLevel);
    if (!tree) return;
    const auto gift = std::ranges::find(tree->ListGift, IDGift, &GiftTree::ID);
    if (gift == tree->ListGift.end() || gift->isClaim) return;

    GameManager::payReward(gift->typeGift, templateFor(gift->typeGift) ? gift->Value : 0, [&] {
        gift->isClaim = true;
        SaveData();
    });
    UITreeController::instance->tally(gift->typeGift, gift->Value);
    UITreeController::instance->Init();
}

void RewardController::collectSeed() {
    DataTree* next = nextTree();
    if (!next) return;
    UITreeController::instance->isShowNext = true;

    UserData& player = GameManager::currentData;
    next->isActive = true;
    // The new ID is the entry's index, while findTree searches by IDTree, so tree k has to sit at
    // index k of ListDataTree.
    currrentValue.IDCurrentTree = player.IDTreeee = static_cast<int>(next - currrentValue.ListDataTree.data());
    player.CurrentMass = next->StartMAss;
    {
        // The player's new tree and mass must be stored together with the record that unlocks that
        // tree.
        const auto together = StStorageLocal::transaction();
        GameManager::SaveData();
        SaveData();
    }
    // Needs a live seed, which claimReached checks before it calls this method.
    std::exchange(HatgiongTreeGO, nullptr)->_hatgiong();
}

} // namespace spellbough
