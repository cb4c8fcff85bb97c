/*
 * Keeps a level's progress under two store keys, so level 4 uses lp4 and ls4.
 */
#include "treegame/LevelPref.h"

#include "engine/Engine.h"
#include "engine/platform/Store.h"
#include "toolkit/FuncStr.h"

#include <fmt/core.h>

namespace spellbough {

LevelPref::LevelPref(int levelID) : preOpenKey(fmt::format("lp{}", levelID)), starKey(fmt::format("ls{}", levelID)) {
    loadFromPref();
}

void LevelPref::loadFromPref() {
    const Store& store = engine().store();
    preOpen = store.getInt(preOpenKey) == 1;
    const std::string text = store.getString(starKey);
    const auto flags = FuncStr::split(text, ',');
    // Exactly three parts are needed: 1,0,1 gives the first and third star, while 1,0 gives none.
    for (std::size_t i = 0; i < starCount; ++i) stars[i] = flags.size() == starCount && flags[i] == "1";
}

void LevelPref::saveToPref() const {
    Store& store = engine().store();
    // Groups both writes, so that preOpen and the stars are stored together.
    const Transaction together(store);
    store.setInt(preOpenKey, preOpen ? 1 : 0);
    store.setString(starKey, fmt::format("{:d},{:d},{:d}", stars[0], stars[1], stars[2]));
}

} // namespace spellbough
