#pragma once

namespace spellbough {

/// The player's way to the next tree level.
struct TreeProgress {
    int knowledge = 0;
    /// The total at which the current band of knowledge began, and how many points it spans.
    int bandStart = 0;
    int bandWidth = 1;
    int treeLevel = 1;
    /// The mass that the tree may grow to.
    float mass = 0;

    /// How far `knowledge` is through the band; above 1 when a level-up is still owed.
    float bandShare() const { return static_cast<float>(knowledge - bandStart) / static_cast<float>(bandWidth); }
    bool operator==(const TreeProgress&) const = default;
};

/// What a win changed. It is all stored by the time anyone sees this, so the level-complete screen only animates it.
struct WinSettlement {
    int level = 0;
    TreeProgress before;
    TreeProgress after;
    /// The piggy bank had its share, even if it was too full to grow.
    bool feedsPiggy = false;
    /// Coins in the piggy bank as its counter shows them.
    int piggyBefore = 0;
    int piggyAfter = 0;

    int knowledgeEarned() const { return after.knowledge - before.knowledge; }
    bool isLevelUp() const { return after.treeLevel > before.treeLevel; }
};

/// The most coins that the piggy bank holds.
constexpr int piggyCapacity = 500;

/// The gift that comes with a tree level.
constexpr int levelUpGold = 25;

/// Adds knowledge and raises the tree by one level at most. `massStep` is what a level adds to the tree `treeIndex`.
TreeProgress withKnowledge(TreeProgress progress, int earned, int treeIndex, float massStep);

/// Applies the win of the current level to the player's records and stores them in one transaction: quest events,
/// statuses, knowledge, level-up with the gift it owes, piggy coins and, after the newest level, the fresh level in
/// progress. Only the newest level earns knowledge.
WinSettlement settleWin(int knowledgeEarned);

} // namespace spellbough
