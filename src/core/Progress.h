#pragma once

#include "core/Records.h"

#include <optional>
#include <vector>

namespace spellbough {
class Random;
}

/// How the player's records begin and change. These rules know nothing of scenes or storage.
namespace spellbough::progress {

UserData newPlayer();

/// Every main quest, and `dailyCount` daily ones. The same daily quest may be drawn more than once.
DataQuest newQuests(const std::vector<QuestRoot>& rows, int dailyCount, Random& random);
/// A new day's `count` different daily quests, or as many as there are.
std::vector<ItemQuest> drawDaily(const std::vector<QuestRoot>& rows, int count, Random& random);

/// The four trees with their gifts. The first also has a fixed gift that a new player's tree is sure to reach.
ListTree newTrees(Random& random);

/// A cut tree that weighs no more than this at its dead check is dead. For the player's trees by ID; any other tree,
/// such as a tree level's, needs the least.
float deadTreeMass(int treeId);

/// Saves from before the trees were given room to be pruned start each tree on less than a new player's. Raises those
/// starting budgets, and the budget of the player's tree, to at least what a new player gets; larger ones stay. True
/// when anything changed.
bool raiseStartingBudgets(ListTree& trees, UserData& player);

/// Replaces every tree's gifts by two near and five far ones, none of them claimed.
void rollGifts(ListTree& trees, Random& random);

/// Copies statuses and bonus words from `stored` into `content`, by position. If no level is then During, the one after
/// the last Complete level becomes so, which opens levels added in a later release.
void mergeLevels(DataLevelGame& content, const DataLevelGame& stored);

/// Adds 1 to every uncollected quest of that type. The mildest praise, ComboGood, counts for nothing.
void countQuestEvent(DataQuest& quests, TypeQuest type);

void addReward(UserData& player, TypeGift type, int amount);

/// Where a level stands; all three count from 0.
struct LevelPlace {
    int group = 0;
    int index = 0; ///< Within the group.
    int page = 0;  ///< Within the group.
};
std::optional<LevelPlace> findLevel(const DataLevelGame& levels, int IDLevel);

/// The level that the player has got to, or the last one completed when there is no more to play.
std::optional<int> newestLevel(const DataLevelGame& levels);

} // namespace spellbough::progress
