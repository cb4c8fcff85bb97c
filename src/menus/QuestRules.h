#pragma once

#include "core/Records.h"

#include <optional>

/// Which quests are on offer and which of them are ready. Quests are told apart by their place in a list, because a
/// list may hold one ID twice.
namespace spellbough::questRules {

/// The uncollected quest of that kind with the smallest target.
std::optional<std::size_t> nextOfKind(const std::vector<ItemQuest>& quests, TypeQuest kind);
/// The next quest of each kind that the main tab shows, in the tab's order. All the others stay hidden.
std::vector<std::size_t> HidenQuestMain(const std::vector<ItemQuest>& quests);

bool isClaimable(const ItemQuest& quest);
int countCollected(const std::vector<ItemQuest>& quests);
bool allCollected(const std::vector<ItemQuest>& quests);
/// The quest button's dot is lit: an uncollected quest has gone past its target, or the day's quests are all collected.
bool wantsAttention(const DataQuest& quests);

} // namespace spellbough::questRules
