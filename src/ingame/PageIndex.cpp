/*
 * Flattens a group and page into one zero-based index, which picks an entry from per-page lists.
 */
#include "ingame/PageIndex.h"

#include "core/GameManager.h"

namespace spellbough {

std::size_t globalPageIndex(const DataLevelGame& levels, int group, int page) {
    const auto& groups = levels.ListGroup;
    if (groups.empty()) return 0;
    group = std::clamp(group, 0, static_cast<int>(groups.size()) - 1);

    int before = 0;
    for (int earlier = 0; earlier < group; ++earlier) before += groups[earlier].CountPage;
    const auto& candidates = groups[group].ListLevel;
    // IDPage counts from 1, `page` from 0.
    const bool hasLevel = std::ranges::find(candidates, page + 1, &LevelDataWord::IDPage) != candidates.end();
    // With 3 pages before the group, page 2 gives 5, or 2 if it holds no level; max() keeps group
    // 0 from reaching -1.
    return static_cast<std::size_t>(std::max(0, hasLevel ? before + page : before - 1));
}

std::size_t currentPageIndex() {
    return globalPageIndex(GameManager::currentDataLevel, GameManager::currentIDGroup, GameManager::currentIDPage);
}

} // namespace spellbough
