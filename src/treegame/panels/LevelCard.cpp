/*
 * Writes a level's texts and star marks into nodes found by fixed paths below the popup's content.
 */
#include "treegame/panels/LevelCard.h"

#include "engine/ui/Text.h"
#include "toolkit/FuncStr.h"
#include "treegame/LevelInitializeProperty.h"

#include <fmt/core.h>

namespace spellbough {

void fillLevelCard(Node& popup, const LevelInitializeProperty& level, float seconds, int slashes, int firstStar) {
    Node& content = popup.at("Panel/Content");
    const auto write = [&content](std::string_view path, std::string text) {
        Handle<Text>(content.at(path).findFirst<Text>())->text = std::move(text);
    };
    // Level ids count from 0 and titles from 1, so id 0 reads "LEVEL 1".
    write("Title", fmt::format("LEVEL {}", level.levelID + 1));
    write("Parameter/Time", FuncStr::secondsToString(seconds));
    write("Parameter/Sliced", std::to_string(slashes));
    // Node names count from 1 as well: with firstStar 1 the loop begins at "Stars/Star2" and
    // leaves "Stars/Star1" as it was.
    for (int i = firstStar; i < std::ssize(level.pref.stars); ++i)
        content.at(fmt::format("Stars/Star{}/Correct", i + 1)).setActive(level.pref.stars[i]);
}

} // namespace spellbough
