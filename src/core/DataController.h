#pragma once

#include "core/Records.h"

#include <string_view>
#include <vector>

namespace spellbough {

class JsonReader;

/// Reads the levels, quests and daily words that ship with the game. A malformed file throws a std::runtime_error that
/// names the file, the row and the key.
class DataController {
public:
    /// Group/<fileName>.json
    static std::vector<RootData> LoadListData(std::string_view fileName);
    /// ListQuest/<fileName>.json
    static std::vector<QuestRoot> LoadListQuest(std::string_view fileName);
    /// DailyGift/<fileName>.json
    static std::vector<GiftRoot> LoadListDailyGift(std::string_view fileName);

    static std::vector<RootData> readLevels(const JsonReader& file);
    static std::vector<QuestRoot> readQuests(const JsonReader& file);
    static std::vector<GiftRoot> readDailyGifts(const JsonReader& file);

    /// The group that one file's rows make, with every level locked.
    static GroupData ConverToGroupData(const std::vector<RootData>& rows);
    /// A quest with no progress yet.
    static ItemQuest toItemQuest(const QuestRoot& row);
    /// "A" to "Z" give their letter, and any other text Null.
    static KeyWord ConverFromCharToKeyWord(std::string_view value);
};

} // namespace spellbough
