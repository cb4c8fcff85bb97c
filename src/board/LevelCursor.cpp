#include "board/LevelCursor.h"

#include "core/GameManager.h"

namespace spellbough {

namespace {

constexpr int lastLevel = 500;

/// A replay of the first tutorial must leave the player's own level as it is.
bool isTutorialReplay() {
    return GameManager::instance->isShowtutSetting;
}

} // namespace

void alignLevelCursor() {
    GameManager::currentIDMap = std::clamp(GameManager::currentIDMap, 1, lastLevel);
    if (!GameManager::moveCursorTo(GameManager::currentIDMap))
        GameManager::currentIDGroup = GameManager::currentIDPage = 0;
}

bool isFrontierLevel() {
    const LevelDataWord* level = GameManager::findLevel(GameManager::currentIDMap);
    return level && level->StatusLevel == StatusLevel::During;
}

CurrentLevel loadLevelInProgress() {
    if (!isTutorialReplay()) {
        // A replay reads its own level's record first. A save from before replays had one may still hold a replay's
        // progress in the newest level's record, which is read as it always was.
        if (!isFrontierLevel()) {
            const ReplayLevels replays = GameManager::loadReplayLevels();
            const auto replay = std::ranges::find(replays, GameManager::currentIDMap, &CurrentLevel::Level);
            if (replay != replays.end()) return *replay;
        }
        CurrentLevel stored = GameManager::loadCurrentLevel();
        if (stored.Level == GameManager::currentIDMap) return stored;
    }
    return {GameManager::currentIDMap, {}, 0};
}

void storeLevelInProgress(const CurrentLevel& record) {
    if (!isTutorialReplay()) GameManager::saveCurrentLevel(record);
}

void storeReplayInProgress(const CurrentLevel& record) {
    if (isTutorialReplay()) return;
    ReplayLevels replays = GameManager::loadReplayLevels();
    const auto replay = std::ranges::find(replays, record.Level, &CurrentLevel::Level);
    if (replay == replays.end()) {
        replays.push_back(record);
    } else {
        *replay = record;
    }
    GameManager::saveReplayLevels(replays);
}

void dropReplayInProgress(int IDLevel) {
    if (isTutorialReplay()) return;
    ReplayLevels replays = GameManager::loadReplayLevels();
    if (std::erase_if(replays, [IDLevel](const CurrentLevel& replay) { return replay.Level == IDLevel; }) > 0)
        GameManager::saveReplayLevels(replays);
    // A save from before replays had their own records may have left this one in the newest level's.
    if (GameManager::loadCurrentLevel().Level == IDLevel) GameManager::saveCurrentLevel({});
}

} // namespace spellbough
