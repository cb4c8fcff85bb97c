// Starting a run: reading the records, and making those that are missing or damaged.

#include "core/BuildSettings.h"
#include "core/DataController.h"
#include "core/GameManager.h"
#include "core/LongLived.h"
#include "core/NewDay.h"
#include "core/Progress.h"
#include "core/RecordJson.h"
#include "core/StStorageLocal.h"
#include "engine/Engine.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Log.h"

#include <set>

namespace spellbough {
namespace {

constexpr int framesPerSecond = 60;
constexpr const char* lastGiftRoll = "GiftTree";

/// Keeps a damaged record as "<key>.damaged-1", or the next free number, exactly as it was stored.
void backUp(const char* key, std::string_view problem) {
    Store& store = engine().store();
    std::string backup;
    for (int n = 1; backup.empty() || store.has(backup); ++n) backup = fmt::format("{}.damaged-{}", key, n);
    store.setString(backup, store.holdsInt(key) ? std::to_string(store.getInt(key)) : store.getString(key));
    log::error("The saved record {} cannot be used ({}). It is kept as {} and starts afresh.", key, problem, backup);
}

/// No value when the record is missing or damaged. The caller replaces it in the same transaction.
template <class Record>
std::optional<Record> readRecord(const char* key) {
    if (!StStorageLocal::HasKey(key)) return std::nullopt;
    try {
        if (const auto text = StStorageLocal::GetString(key)) return recordFromJson<Record>(*text);
        backUp(key, "it does not decipher");
    } catch (const std::runtime_error& problem) {
        backUp(key, problem.what());
    }
    return std::nullopt;
}

void loadPlayer() {
    const bool firstRun = !StStorageLocal::HasKey(GameManager::autoSave);
    GameManager::currentIDMap = firstRun ? 1 : 0;
    GameManager::currentIDGroup = GameManager::currentIDPage = 0;

    const auto stored = readRecord<UserData>(GameManager::autoSave);
    GameManager::currentData = stored.value_or(progress::newPlayer());
    if (!stored) GameManager::SaveData();
    if (firstRun) GameManager::saveCurrentLevel({});
    GameManager::loadCurrentLevel();
}

void loadLevels(DataLevelGame content) {
    progress::mergeLevels(content, readRecord<DataLevelGame>(GameManager::stDataLevel).value_or(DataLevelGame{}));
    GameManager::currentDataLevel = std::move(content);
    GameManager::SaveDataLevel();
}

void loadQuests(const std::vector<QuestRoot>& rows, int dailyCount) {
    const auto stored = readRecord<DataQuest>(GameManager::stDataQuest);
    GameManager::currentDataQuest = stored ? *stored : progress::newQuests(rows, dailyCount, engine().random());
    if (!stored) GameManager::SaveDataQuest();
}

void loadDailyGift(const std::vector<GiftRoot>& rows) {
    const bool isNew = !StStorageLocal::HasKey(GameManager::stDataDailyGift);
    const auto stored = readRecord<DailyGiftGame>(GameManager::stDataDailyGift);
    GameManager::currentDataDailyGift = stored ? *stored : DailyGiftGame{1, GameManager::ConverTolistDailyGift(rows)};
    if (!stored) GameManager::SaveDailyGift();
    // A collection dated a month ago makes the first card due at once.
    if (isNew) StStorageLocal::SetTimeDaily(addMonths(engine().clock().now(), -1), ObjectTag::TimeDailyGift);
}

// Gifts are rolled again only on a later day, so that claims hold for the day, also under a clock put back, and a new
// player meets the fixed gift.
void loadTrees() {
    const auto stored = readRecord<ListTree>(GameManager::NameDataRewardTree);
    GameManager::currrentTreeValue = stored ? *stored : progress::newTrees(engine().random());
    if (stored) {
        if (progress::raiseStartingBudgets(GameManager::currrentTreeValue, GameManager::currentData)) {
            GameManager::SaveData();
            GameManager::saveTrees();
        }
        if (!isNewDaySince(lastGiftRoll)) return;
        progress::rollGifts(GameManager::currrentTreeValue, engine().random());
    }
    GameManager::saveTrees();
    StStorageLocal::SetTimeDaily(engine().clock().now(), lastGiftRoll);
}

} // namespace

void GameManager::onCreate() {
    engine().targetFrameRate = framesPerSecond;
    if (!becomeLongLived(*this, instance)) return;
    loadRecords();
    engine().scenes.starting.connect(*this, [] { checkTimeNextDay(); });
    _isNotifi = StStorageLocal::getSwitch(KeyNotifi);
    KeyGetDic = cipher::fromBase64(buildSettings::dictionaryKeyBase64);
}

void GameManager::loadRecords() const {
    DataLevelGame content;
    for (int group = 1; group <= CountGroup; ++group)
        content.ListGroup.push_back(
            DataController::ConverToGroupData(DataController::LoadListData(std::to_string(group))));
    const std::vector<QuestRoot> quests = DataController::LoadListQuest("ListQuest");
    const std::vector<GiftRoot> dailyWords = DataController::LoadListDailyGift("DailyGift");

    // A first run that is killed half way leaves nothing, and the next start is a first run again.
    const auto together = StStorageLocal::transaction();
    loadPlayer();
    loadLevels(std::move(content));
    loadQuests(quests, CountDailyQuest);
    checkTimeNextDay();
    loadDailyGift(dailyWords);
    loadTrees();
}

CurrentLevel GameManager::loadCurrentLevel() {
    const auto together = StStorageLocal::transaction();
    if (auto stored = readRecord<CurrentLevel>(currentLevelSave)) return *std::move(stored);
    if (!StStorageLocal::HasKey(currentLevelSave)) log::warn("The saved record {} is missing.", currentLevelSave);
    saveCurrentLevel({});
    return {};
}

ReplayLevels GameManager::loadReplayLevels() {
    const auto together = StStorageLocal::transaction();
    const std::optional<ReplayLevels> stored = readRecord<ReplayLevels>(replayLevelSave);
    ReplayLevels levels = stored.value_or(ReplayLevels{});
    // A record that names no level, or a level already named, could never be shown or won away.
    std::set<int> named;
    std::erase_if(levels, [&](const CurrentLevel& replay) {
        return !findLevel(replay.Level) || !named.insert(replay.Level).second;
    });
    // A damaged record, once set aside, starts afresh, so that it is set aside only once.
    if (StStorageLocal::HasKey(replayLevelSave) && (!stored || levels.size() != stored->size()))
        saveReplayLevels(levels);
    return levels;
}

} // namespace spellbough
