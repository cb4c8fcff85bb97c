#pragma once

#include "core/Enums.h"

#include <optional>
#include <string>
#include <vector>

// The game's plain records. Field names are the keys of saved games, so their spellings have to stay.
namespace spellbough {

/// The player record.
struct UserData {
    int Gold = 0;
    int KnowLedge = 0;  ///< Knowledge points earned in total.
    int CountBonus = 0; ///< Bonus words found since the bonus jar last paid.
    int CountHintRandom = 0;
    int CountHintPick = 0;
    int CountHintGreat = 0;
    float TimeSaleHintRandom = 0;
    float TimeSaleHintPick = 0;
    float TimeSaleHintGreat = 0;
    int IDTreeee = 0;            ///< Index of the player's own tree.
    int LevelTreee = 0;          ///< Tree level: one more each time the knowledge band fills.
    float CurrentMass = 0;       ///< How much the tree may grow.
    int CurrentStart = 0;        ///< Knowledge total at which the current band starts.
    int CurrentLevelHienTai = 0; ///< Width of the current knowledge band.

    bool operator==(const UserData&) const = default;
};

/// A grid cell.
struct ArrayWord {
    int i = 0; ///< Row.
    int j = 0; ///< Column.

    bool operator==(const ArrayWord&) const = default;
};

/// The level in progress.
struct CurrentLevel {
    int Level = 0;
    std::vector<ArrayWord> ListIndexWord; ///< The cells revealed so far, oldest first.
    int CountKnowledge = 0;

    bool operator==(const CurrentLevel&) const = default;
};

/// The progress of every level played again, one record a level, kept until that level's replay is won.
using ReplayLevels = std::vector<CurrentLevel>;

/// A letter in the grid.
struct KeyAndLocation {
    KeyWord Key{};
    int i = 0;
    int j = 0;

    bool operator==(const KeyAndLocation&) const = default;
};

struct Word {
    std::string word;
    bool isAnser = false; ///< It has been found.
    std::vector<KeyAndLocation> ListKey;

    bool operator==(const Word&) const = default;
};

/// One level. Only the last two fields are progress; the rest always comes from the resources.
struct LevelDataWord {
    int IDLevel = 0;                                   ///< From 1, across the whole game.
    std::string Word;                                  ///< The wheel's letters.
    std::string Code;                                  ///< The grid, a line for each row.
    std::string AllWord;                               ///< The acceptable words.
    int IDPage = 0;                                    ///< From 1, within the group.
    std::vector<spellbough::Word> ListWordBonusActive; ///< Bonus words found, in lower case.
    spellbough::StatusLevel StatusLevel{};

    bool operator==(const LevelDataWord&) const = default;
};

struct GroupData {
    int IDGroup = 0; ///< From 1.
    std::string GroupName;
    std::vector<LevelDataWord> ListLevel;
    int CountPage = 0;

    bool operator==(const GroupData&) const = default;
};

struct DataLevelGame {
    std::vector<GroupData> ListGroup;

    bool operator==(const DataLevelGame&) const = default;
};

struct ItemQuest {
    int ID = 0;
    std::string Title;
    std::string Description;
    int TagetQuest = 0;   ///< The count to reach.
    int CurrentQuest = 0; ///< The count so far, which may pass the target.
    TypeGift typeGift{};
    int CountGift = 0;
    bool isCollect = false;
    TypeQuest typeQuest{};

    bool operator==(const ItemQuest&) const = default;
};

struct DataQuest {
    std::vector<ItemQuest> ListQuestMain;
    std::vector<ItemQuest> ListQuestDaily;

    bool operator==(const DataQuest&) const = default;
};

/// The word of one day of the daily card's cycle.
struct GiftInDay {
    int DayGift = 0;
    bool isCollect = false;
    std::string Word;
    std::string Description;

    bool operator==(const GiftInDay&) const = default;
};

struct DailyGiftGame {
    int CurrentDay = 0; ///< From 1.
    std::vector<GiftInDay> ListDailyGift;

    bool operator==(const DailyGiftGame&) const = default;
};

/// A gift that hangs where a tree may grow to.
struct GiftTree {
    int ID = 0; ///< Its index in the tree's list.
    TypeGift typeGift{};
    int Value = 0;
    float PotisionX = 0; ///< Position in world units.
    float PotisionY = 0;
    bool isClaim = false;

    bool operator==(const GiftTree&) const = default;
};

struct DataTree {
    int IDTree = 0;
    int StartValue = 0;
    int EndValue = 0;
    std::vector<GiftTree> ListGift;
    bool isActive = false;    ///< Unlocked.
    float WaveLengthMass = 0; ///< Mass budget gained at each tree level-up.
    int WaveLengthKnowledge = 0;
    float StartMAss = 0; ///< Mass budget on becoming the player's tree.

    bool operator==(const DataTree&) const = default;
};

struct ListTree {
    static constexpr int treeCount = 4;

    int IDCurrentTree = 0; ///< The tree that the tree scene shows.
    std::vector<DataTree> ListDataTree;

    bool operator==(const ListTree&) const = default;
};

/// A row of a level group's file.
struct RootData {
    std::optional<int> IDGroup;
    std::string GroupName;
    int IDLevel = 0;
    std::string Word;
    std::string Code;
    std::string AllWord;
    int IDPage = 0;
    std::optional<int> CountPage;
};

/// A row of the quest file.
struct QuestRoot {
    int ID = 0;
    std::string Title;
    std::string Description;
    int TagetQuest = 0;
    int TypeGift = 0;
    int isQuestMain = 0; ///< Beware: 0 is a main quest, anything else a daily one.
    int TypeQuest = 0;
    int CountGift = 0;
};

/// A row of the daily words' file.
struct GiftRoot {
    int ID = 0;
    std::string Word;
    std::string Description;
};

/// A level as the board uses it.
struct KeyDataInLevel {
    int Level = 0;
    std::vector<KeyWord> ListKeyWord;          ///< The wheel's letters.
    std::vector<spellbough::Word> ListResult;  ///< The grid's answers.
    std::vector<spellbough::Word> ListAllWord; ///< The acceptable words.
    std::string Word;
};

/// One letter of the word being swiped.
struct WordClass {
    KeyWord currentKey{};
};

/// The reward on one of the daily cards.
struct DailyGiftOneDay {
    int Id = 0;
    TypeGift typeGift{};
    int Count = 0;
};

} // namespace spellbough
