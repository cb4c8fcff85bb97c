#pragma once

#include "core/Records.h"

#include <string>
#include <string_view>

// The stored form of UserData, CurrentLevel, ReplayLevels, DataLevelGame, DataQuest, DailyGiftGame and ListTree.
namespace spellbough {

/// One compact JSON object whose keys are the field names, in field order.
template <class Record>
std::string recordToJson(const Record& record);

/// A missing key leaves its field at the default and an unknown key is ignored. Throws std::runtime_error for a text
/// that is not such an object, or that holds values the game could not safely use.
template <class Record>
Record recordFromJson(std::string_view text);

/// A list of records. Saves from before kept only the level last replayed, as a lone record, which reads as a list of
/// that one level.
template <>
ReplayLevels recordFromJson(std::string_view text);

} // namespace spellbough
