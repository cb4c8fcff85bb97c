#pragma once

/// Gifts of gold that the player has earned but not yet pressed for: a full bonus jar's and a tree level's. They are
/// noted in the store, so that one left behind by a kill or a change of scene can still be paid.
/// Call both changes inside the transaction that earns or pays the gift.
namespace spellbough::unclaimedGold {

int total();
void add(int gold);
void markClaimed(int gold);

} // namespace spellbough::unclaimedGold
