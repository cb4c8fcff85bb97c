#pragma once

#include "core/Records.h"

#include <optional>

/// How the menu reads the player's way through the levels. Groups and pages count from 0.
namespace spellbough::menuRules {

/// The level that the main screen names: the one reached, or the last one completed, in the last group that has either.
std::optional<int> frontierLevel(const DataLevelGame& levels);

/// During for the group of the level reached (the last group once all is done), Complete before it and Lock after it.
StatusLevel groupStatus(const DataLevelGame& levels, int group);
/// The page of the level reached, whichever group that is in; once all is done, the last page of `group`.
int frontierPage(const DataLevelGame& levels, int group);
StatusLevel pageStatus(StatusLevel ofGroup, int page, int frontier);
std::vector<LevelDataWord> levelsOnPage(const GroupData& group, int page);

/// As much of a group's name as fits on its tab.
std::string tabLabel(const std::string& groupName);

/// Points the level cursor at what Play starts: the level reached, or the very last one once all is done.
void moveCursorToLevelToPlay();
/// The player is far enough in to be asked for a rating, has not refused, and has not been asked in this run.
bool mayAskForRating();

} // namespace spellbough::menuRules
