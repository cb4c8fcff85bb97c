/*
 * Works out from the level records what the menu shows and where Play leads. The records number
 * groups and pages from 1 while callers count from 0, hence the additions and subtractions of 1.
 * Most functions only read what they are given; moveCursorToLevelToPlay changes the shared cursor.
 */
#include "menus/MenuRules.h"

#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"
#include "toolkit/FuncStr.h"

#include <ranges>

namespace spellbough::menuRules {

namespace {

constexpr std::size_t longestTabLabel = 5;
constexpr int firstRatingLevel = 15;

// The result points into the caller's own levels, or is null if none match. Passing a reversed
// view finds the last match instead of the first.
const LevelDataWord* firstWith(StatusLevel status, auto&& levels) {
    const auto found = std::ranges::find(levels, status, &LevelDataWord::StatusLevel);
    return found == levels.end() ? nullptr : &*found;
}

// Searches from the first group, whereas frontierLevel starts from the last.
const GroupData* groupReached(const DataLevelGame& levels) {
    const auto found = std::ranges::find_if(levels.ListGroup, [](const GroupData& group) {
        return firstWith(StatusLevel::During, group.ListLevel) != nullptr;
    });
    return found == levels.ListGroup.end() ? nullptr : &*found;
}

// With 2 reached, 1 is Complete, 2 is During and 3 is Lock.
StatusLevel statusBeside(int index, int reached) {
    if (index == reached) return StatusLevel::During;
    return index < reached ? StatusLevel::Complete : StatusLevel::Lock;
}

} // namespace

std::optional<int> frontierLevel(const DataLevelGame& levels) {
    for (const GroupData& group : std::views::reverse(levels.ListGroup)) {
        const LevelDataWord* level = firstWith(StatusLevel::During, group.ListLevel);
        // Reached when the group has no level under way. A wholly locked group yields neither, and
        // the search moves on to the group before it.
        if (!level) level = firstWith(StatusLevel::Complete, std::views::reverse(group.ListLevel));
        if (level) return level->IDLevel;
    }
    return std::nullopt;
}

StatusLevel groupStatus(const DataLevelGame& levels, int group) {
    if (levels.ListGroup.empty()) return StatusLevel::Lock;
    const GroupData* reached = groupReached(levels);
    // With five groups all completed, the last one stands in as reached: its IDGroup 5 becomes 4,
    // so group 4 is During and 0 to 3 are Complete.
    return statusBeside(group, (reached ? *reached : levels.ListGroup.back()).IDGroup - 1);
}

int frontierPage(const DataLevelGame& levels, int group) {
    if (const GroupData* reached = groupReached(levels))
        return firstWith(StatusLevel::During, reached->ListLevel)->IDPage - 1;
    // `group` matters only here. It must be a valid index, and its level list must not be empty.
    return levels.ListGroup.at(group).ListLevel.back().IDPage - 1;
}

StatusLevel pageStatus(StatusLevel ofGroup, int page, int frontier) {
    // Pages differ only inside the group under way; elsewhere each takes its group's status.
    return ofGroup == StatusLevel::During ? statusBeside(page, frontier) : ofGroup;
}

std::vector<LevelDataWord> levelsOnPage(const GroupData& group, int page) {
    std::vector<LevelDataWord> found;
    std::ranges::copy_if(group.ListLevel, std::back_inserter(found),
                         [page](const LevelDataWord& level) { return level.IDPage == page + 1; });
    return found;
}

std::string tabLabel(const std::string& groupName) {
    // Cutting comes before trimming, so "Deep Sea" becomes "Deep " and then "DEEP", with no space
    // left at the end.
    return FuncStr::trimmed(FuncStr::upperCase(groupName.substr(0, longestTabLabel)));
}

void moveCursorToLevelToPlay() {
    const std::optional<int> newest = progress::newestLevel(GameManager::currentDataLevel);
    if (!newest) return;
    // Saved before the cursor moves, because a newest level that is already complete keeps the
    // page the player was on.
    const int page = GameManager::currentIDPage;
    GameManager::moveCursorTo(*newest);
    if (GameManager::findLevel(*newest)->StatusLevel == StatusLevel::Complete) GameManager::currentIDPage = page;
}

bool mayAskForRating() {
    return GameManager::currentIDMap >= firstRatingLevel && StStorageLocal::GetBool(storedKeys::ratePrompt) &&
           GameManager::instance->CountShowRate == 0;
}

} // namespace spellbough::menuRules
