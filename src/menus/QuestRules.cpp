/*
 * Selects and counts over quest lists without changing a record. The main tab is built by asking,
 * kind by kind, for the uncollected quest with the smallest target, so once a quest is collected
 * the next call offers the following one of its kind.
 */
#include "menus/QuestRules.h"

#include <algorithm>

namespace spellbough::questRules {

std::optional<std::size_t> nextOfKind(const std::vector<ItemQuest>& quests, TypeQuest kind) {
    std::optional<std::size_t> next;
    for (std::size_t i = 0; i < quests.size(); ++i) {
        if (quests[i].typeQuest != kind || quests[i].isCollect) continue;
        // Strictly smaller, so of equal targets the earlier place wins. Targets 10, 5 and 5 with
        // the first 5 collected give place 2.
        if (!next || quests[i].TagetQuest < quests[*next].TagetQuest) next = i;
    }
    return next;
}

std::vector<std::size_t> HidenQuestMain(const std::vector<ItemQuest>& quests) {
    using enum TypeQuest;
    std::vector<std::size_t> shown;
    for (const TypeQuest kind :
         {ComboGreat, ComboAmazing, ComboExtrodinary, ComboOutstanding, ComboUnbelievable, ReachLevel, FindBonusWord}) {
        // A kind with nothing left to collect adds no entry, so the result may be shorter than the
        // list of kinds.
        if (const auto next = nextOfKind(quests, kind)) shown.push_back(*next);
    }
    return shown;
}

bool isClaimable(const ItemQuest& quest) {
    // A target of zero or less is not claimable at any count. With target 3, a count of 3 is
    // enough.
    return !quest.isCollect && quest.TagetQuest > 0 && quest.CurrentQuest >= quest.TagetQuest;
}

int countCollected(const std::vector<ItemQuest>& quests) {
    return static_cast<int>(std::ranges::count(quests, true, &ItemQuest::isCollect));
}

bool allCollected(const std::vector<ItemQuest>& quests) {
    return std::ranges::all_of(quests, &ItemQuest::isCollect);
}

bool wantsAttention(const DataQuest& quests) {
    const auto isOverdue = [](const ItemQuest& quest) {
        return !quest.isCollect && quest.CurrentQuest > quest.TagetQuest;
    };
    return std::ranges::any_of(quests.ListQuestMain, isOverdue) ||
           std::ranges::any_of(quests.ListQuestDaily, isOverdue) || allCollected(quests.ListQuestDaily);
}

} // namespace spellbough::questRules
