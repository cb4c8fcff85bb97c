#pragma once

#include "core/Records.h"

#include <string>
#include <string_view>

// The stored form of UserData, CurrentLevel, DataLevelGame, DataQuest, DailyGiftGame and ListTree.
namespace spellbough {

/// One compact JSON object whose keys are the field names, in field order.
template <class Record>
std::string recordToJson(const Record& record);

/// A missing key leaves its field at the default and an unknown key is ignored. Throws std::runtime_error for a text
/// that is not such an object, or that holds values the game could not safely use.
template <class Record>
Record recordFromJson(std::string_view text);

} // namespace spellbough
