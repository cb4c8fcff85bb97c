#pragma once

#include "core/ObjectTag.h"
#include "core/Records.h"
#include "engine/scene/Component.h"

#include <functional>

namespace spellbough {

/// Holds the player's records and the level cursor for the whole run. Screens change a record in place and then call
/// its save operation. Creating the manager replaces all the static state with what the store holds.
class GameManager final : public Component {
public:
    static constexpr const char* autoSave = "Autosave";
    static constexpr const char* currentLevelSave = "currentLevelSave";
    /// The progress of the levels played again, kept apart from the newest level's.
    static constexpr const char* replayLevelSave = "replayLevelSave";
    static constexpr const char* stDataLevel = "stDataLevel";
    static constexpr const char* stDataDailyGift = "sDataDailyLuckyCard";
    static constexpr const char* stDataQuest = "stDataQuest";
    static constexpr const char* NameDataRewardTree = "NameDataRewardTree";
    static constexpr const char* KeyNotifi = "isNotifi6";

    static inline Handle<GameManager> instance;

    static inline UserData currentData;
    static inline DataLevelGame currentDataLevel;
    static inline DailyGiftGame currentDataDailyGift;
    static inline DataQuest currentDataQuest;
    static inline ListTree currrentTreeValue; ///< The four trees and their gifts.

    static inline int currentIDMap = 0;   ///< The current level's IDLevel. At start, 1 on a first run and else 0.
    static inline int currentIDGroup = 0; ///< From 0.
    static inline int currentIDPage = 0;  ///< From 0, within the group.
    static inline bool _isNotifi = true;  ///< Notifications are on.

    int CountGroup = 7;
    int CountDailyQuest = 3;
    bool isFirst = true; ///< The menu's logo has not been shown yet.
    EventID CurrentPanel = EventID::MainMenu;
    EventID LastPanel = EventID::MainMenu;
    bool isUnlockListGroup = false;     ///< A finished page has unlocked the next, and the menu is yet to show it.
    int LeveLast = 0;                   ///< The level won at a page's end.
    bool isShowtutSetting = false;      ///< The first tutorial is being replayed from the settings.
    int CountShowRate = 0;              ///< Rate prompts shown in this run.
    std::string KeyGetDic;              ///< The definition service's access key. Never show or log it.
    bool isEnibleShowDailyGift = false; ///< The menu may offer the daily card by itself.

    /// The entry guard of a screen: true when the game is running. Otherwise it loads `fallbackScene`, and the screen
    /// must not run.
    static bool isStartedOrLoad(const char* fallbackScene);

    static void SaveData();
    static void SaveDataLevel();
    static void SaveDataQuest();
    static void SaveDailyGift();
    static void saveTrees();

    /// The level in progress, which is kept in the store alone.
    static CurrentLevel loadCurrentLevel();
    static void saveCurrentLevel(const CurrentLevel& level);
    /// The replayed levels' progress, each in the same form; none before the first replay that revealed a cell. At most
    /// one record a level, each of a level that exists; the stored list is cleaned to match.
    static ReplayLevels loadReplayLevels();
    /// Drops the record when no level is left in it.
    static void saveReplayLevels(const ReplayLevels& levels);

    /// Adds a reward to the player record and saves it in one transaction with whatever `markTaken` stores:
    ///
    ///     GameManager::payReward(quest.typeGift, quest.CountGift, [&] {
    ///         quest.isCollect = true;
    ///         GameManager::SaveDataQuest();
    ///     });
    static void payReward(TypeGift type, int amount, const std::function<void()>& markTaken = {});

    /// The level of that id, or null.
    static LevelDataWord* findLevel(int IDLevel);
    /// Points the whole cursor at a level. An unknown id changes nothing and gives false.
    static bool moveCursorTo(int IDLevel);

    /// Draws new daily quests when the day has turned since the last draw. Runs as the game starts, as each scene
    /// starts, before a quest event is counted and as the quest panel opens, so that a day's first event counts towards
    /// that day's quests.
    static void checkTimeNextDay();
    /// Counts one event towards the quests of that type, whatever `value` is, and saves them.
    static void CheckAddEventQuest(TypeQuest typeQuest, float value = 1);
    static void BuyGold(int current);
    static void _TurnNotification(bool on);
    static std::vector<GiftInDay> ConverTolistDailyGift(const std::vector<GiftRoot>& listRoot);

private:
    void onCreate() override;
    void loadRecords() const;
};

} // namespace spellbough
