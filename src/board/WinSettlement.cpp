#include "board/WinSettlement.h"

#include "board/LevelCursor.h"
#include "board/UnclaimedGold.h"
#include "core/GameManager.h"
#include "core/StStorageLocal.h"
#include "core/StoredCount.h"
#include "core/StoredKeys.h"

namespace spellbough {

namespace {

constexpr int bandGrowth = 20;
constexpr int firstPiggyLevel = 25;
constexpr int piggyCoinsPerWin = 10;

/// The second tree is a dwarf.
float massCap(int treeIndex) {
    return treeIndex == 1 ? 0.1f : 0.25f;
}

void changeStatus(int IDLevel, StatusLevel from, StatusLevel to) {
    LevelDataWord* level = GameManager::findLevel(IDLevel);
    if (level && level->StatusLevel == from) level->StatusLevel = to;
}

void advanceLevels(int won) {
    changeStatus(won, StatusLevel::During, StatusLevel::Complete);
    changeStatus(won + 1, StatusLevel::Lock, StatusLevel::During);
    // After the very last level this stands past the last group, which tells the level-complete screen so.
    const auto& levels = GameManager::currentDataLevel.ListGroup.at(GameManager::currentIDGroup).ListLevel;
    if (won >= levels.back().IDLevel) ++GameManager::currentIDGroup;
    GameManager::SaveDataLevel();
}

void growTree(WinSettlement& win, int earned) {
    UserData& player = GameManager::currentData;
    const float massStep = GameManager::currrentTreeValue.ListDataTree.at(player.IDTreeee).WaveLengthMass;
    win.before = {player.KnowLedge, player.CurrentStart, player.CurrentLevelHienTai, player.LevelTreee,
                  player.CurrentMass};
    win.after = withKnowledge(win.before, earned, player.IDTreeee, massStep);
    player.KnowLedge = win.after.knowledge;
    player.CurrentStart = win.after.bandStart;
    player.CurrentLevelHienTai = win.after.bandWidth;
    player.LevelTreee = win.after.treeLevel;
    player.CurrentMass = win.after.mass;
    GameManager::SaveData();
    if (win.isLevelUp()) unclaimedGold::add(levelUpGold);
}

void feedPiggy(WinSettlement& win) {
    const bool isIntroduced = !StStorageLocal::GetBool(storedKeys::piggyIntroduction);
    win.feedsPiggy = win.knowledgeEarned() != 0 && win.level >= firstPiggyLevel && isIntroduced;
    win.piggyBefore = std::min(storedCount::get(storedKeys::piggyCoins), piggyCapacity);
    win.piggyAfter = std::min(win.piggyBefore + (win.feedsPiggy ? piggyCoinsPerWin : 0), piggyCapacity);
    if (win.piggyAfter != win.piggyBefore) StStorageLocal::SetInt(storedKeys::piggyCoins, win.piggyAfter);
}

} // namespace

TreeProgress withKnowledge(TreeProgress progress, int earned, int treeIndex, float massStep) {
    progress.knowledge += earned;
    if (progress.knowledge < progress.bandStart + progress.bandWidth) return progress;
    progress.bandStart += progress.bandWidth;
    progress.bandWidth += bandGrowth;
    ++progress.treeLevel;
    const float cap = massCap(treeIndex);
    progress.mass = progress.mass > cap ? cap : progress.mass + massStep;
    return progress;
}

WinSettlement settleWin(int knowledgeEarned) {
    const auto together = StStorageLocal::transaction();
    WinSettlement win;
    win.level = GameManager::currentIDMap;
    // Only the newest level's win moves the level in progress on. A replay leaves the newest level's record alone, and
    // its own level's record is done with; those of other replayed levels stay.
    const bool isNewestLevel = isFrontierLevel();
    GameManager::CheckAddEventQuest(TypeQuest::LevelComplete, static_cast<float>(win.level));
    GameManager::CheckAddEventQuest(TypeQuest::ReachLevel, static_cast<float>(win.level + 1));
    advanceLevels(win.level);
    // A replay earns no knowledge, whatever the record it was restored from holds.
    growTree(win, isNewestLevel ? knowledgeEarned : 0);
    feedPiggy(win);
    if (isNewestLevel) {
        storeLevelInProgress({win.level + 1, {}, 0});
    } else {
        dropReplayInProgress(win.level);
    }
    return win;
}

} // namespace spellbough
