#pragma once

#include "dictionary/DictionaryController.h"
#include "dictionary/DictionaryDaily.h"

/// The two dictionary popups. Each is added closed, as the last child of a parent that fills the screen.
namespace spellbough {

/// `accent` is the main colour of the level's page. The caller supplies `foundWords`.
DictionaryController& buildLevelDictionary(Node& parent, Color accent);

DictionaryDaily& buildDailyDictionary(Node& parent);

} // namespace spellbough
