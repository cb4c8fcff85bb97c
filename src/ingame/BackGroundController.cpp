#include "ingame/BackGroundController.h"

#include "core/GameManager.h"
#include "ingame/PageIndex.h"
#include "toolkit/SetBackGroundFit.h"

#include <ranges>

namespace spellbough {

namespace {

/// The level that the player has got to, or the last one completed when there is no more to play.
std::optional<int> newestLevel(const DataLevelGame& levels) {
    for (const GroupData& group : std::views::reverse(levels.ListGroup)) {
        const auto during = std::ranges::find(group.ListLevel, StatusLevel::During, &LevelDataWord::StatusLevel);
        if (during != group.ListLevel.end()) return during->IDLevel;
    }
    if (levels.ListGroup.empty()) return std::nullopt;
    for (const LevelDataWord& level : std::views::reverse(levels.ListGroup.back().ListLevel)) {
        if (level.StatusLevel == StatusLevel::Complete) return level.IDLevel;
    }
    return std::nullopt;
}

} // namespace

void BackGroundController::onStart() {
    if (const auto newest = newestLevel(GameManager::currentDataLevel)) GameManager::moveCursorTo(*newest);
    OpenBG();
}

void BackGroundController::OpenBG() {
    node().setActive(true);
    instantiate(ListBackGround.at(currentPageIndex()), node()).get<SetBackGroundFit>()->SizeCamera = SizeCamera;
}

} // namespace spellbough
