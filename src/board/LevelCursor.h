#pragma once

#include "core/Records.h"

namespace spellbough {

/// Keeps `GameManager::currentIDMap` within the game's levels, and points the group and the page at that level.
void alignLevelCursor();

/// The level being played is the player's newest, the only one that earns knowledge.
bool isFrontierLevel();

/// What is stored of the level being played; an empty record when the stored one belongs to another level.
CurrentLevel loadLevelInProgress();
/// The newest level's record.
void storeLevelInProgress(const CurrentLevel& record);
/// A replayed level's record, kept beside those of the other replayed levels. It never touches the newest level's.
void storeReplayInProgress(const CurrentLevel& record);
/// Forgets a replayed level's record, once that replay is won, also one that an older save left as the newest level's.
void dropReplayInProgress(int IDLevel);

} // namespace spellbough
