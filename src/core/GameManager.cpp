/*
 * Writes each record to the store as JSON text under its own key, and builds on these saves the
 * operations that change several things at once: paying a reward, drawing the day's quests and
 * counting a quest event. Those operations open a store transaction before their first write, so
 * that the saves nested in them belong together. The records are static, while settings such as
 * the number of daily quests are read through the manager's instance.
 */
#include "core/GameManager.h"

#include "core/Bridge.h"
#include "core/DataController.h"
#include "core/NewDay.h"
#include "core/Progress.h"
#include "core/RecordJson.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "engine/Engine.h"

namespace spellbough {

bool GameManager::isStartedOrLoad(const char* fallbackScene) {
    if (!instance) engine().scenes.load(fallbackScene);
    return static_cast<bool>(instance);
}

void GameManager::SaveData() {
    StStorageLocal::SetString(autoSave, recordToJson(currentData));
}

void GameManager::SaveDataLevel() {
    StStorageLocal::SetString(stDataLevel, recordToJson(currentDataLevel));
}

void GameManager::SaveDataQuest() {
    StStorageLocal::SetString(stDataQuest, recordToJson(currentDataQuest));
}

void GameManager::SaveDailyGift() {
    StStorageLocal::SetString(stDataDailyGift, recordToJson(currentDataDailyGift));
}

void GameManager::saveTrees() {
    StStorageLocal::SetString(NameDataRewardTree, recordToJson(currrentTreeValue));
}

void GameManager::saveCurrentLevel(const CurrentLevel& level) {
    StStorageLocal::SetString(currentLevelSave, recordToJson(level));
}

void GameManager::saveReplayLevels(const ReplayLevels& levels) {
    if (levels.empty()) {
        StStorageLocal::DeleteKey(replayLevelSave);
    } else {
        StStorageLocal::SetString(replayLevelSave, recordToJson(levels));
    }
}

void GameManager::payReward(TypeGift type, int amount, const std::function<void()>& markTaken) {
    const auto together = StStorageLocal::transaction();
    // This runs before the reward is added, so if it throws, the player record is left unchanged.
    if (markTaken) markTaken();
    progress::addReward(currentData, type, amount);
    SaveData();
}

LevelDataWord* GameManager::findLevel(int IDLevel) {
    // The pointer leads into currentDataLevel, so it is good only until that record is replaced or
    // one of its lists changes size.
    const auto place = progress::findLevel(currentDataLevel, IDLevel);
    return place ? &currentDataLevel.ListGroup[place->group].ListLevel[place->index] : nullptr;
}

bool GameManager::moveCursorTo(int IDLevel) {
    // The lookup comes before any assignment, so that id, group and page change together or not at
    // all.
    const auto place = progress::findLevel(currentDataLevel, IDLevel);
    if (!place) return false;
    currentIDMap = IDLevel;
    currentIDGroup = place->group;
    currentIDPage = place->page;
    return true;
}

void GameManager::checkTimeNextDay() {
    if (!isNewDaySince(ObjectTag::TimeDailyQuest)) return;
    const auto together = StStorageLocal::transaction();
    // CountDailyQuest belongs to the object, so instance must be set by now. onCreate sets it
    // before it loads the records.
    currentDataQuest.ListQuestDaily =
        progress::drawDaily(DataController::LoadListQuest("ListQuest"), instance->CountDailyQuest, engine().random());
    // Stamp and quests are stored in one transaction. A stamp alone would keep the old quests for
    // another day, and quests alone would be drawn again on the next call, losing their counts.
    StStorageLocal::SetTimeDaily(engine().clock().now(), ObjectTag::TimeDailyQuest);
    SaveDataQuest();
}

void GameManager::CheckAddEventQuest(TypeQuest typeQuest, float) {
    const auto together = StStorageLocal::transaction();
    checkTimeNextDay();
    progress::countQuestEvent(currentDataQuest, typeQuest);
    SaveDataQuest();
}

void GameManager::BuyGold(int current) {
    payReward(TypeGift::Gold, current);
    SoundController::instance->PlayRandomSfx(SoundController::instance->BuyCoin);
}

void GameManager::_TurnNotification(bool on) {
    _isNotifi = on;
    StStorageLocal::setSwitch(KeyNotifi, on);
    Bridge::instance->TurnNotification(on);
}

std::vector<GiftInDay> GameManager::ConverTolistDailyGift(const std::vector<GiftRoot>& listRoot) {
    std::vector<GiftInDay> days;
    days.reserve(listRoot.size());
    for (const GiftRoot& row : listRoot)
        days.push_back({.DayGift = row.ID, .Word = row.Word, .Description = row.Description});
    return days;
}

} // namespace spellbough
