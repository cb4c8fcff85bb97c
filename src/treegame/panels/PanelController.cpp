/*
 * Matches buttons to levels by the order in which they are found: the first gets level 0, the next
 * level 1. At start each button receives its number, its star picture and a click handler that
 * passes its level to the menu.
 */
#include "treegame/panels/PanelController.h"

#include "engine/Engine.h"
#include "engine/platform/Resources.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace spellbough {

namespace {

void showStars(Image& image, const LevelPref& pref) {
    // The three flags become digits, so a level with its first and third star earned uses
    // "stars/101".
    const std::string name = fmt::format("stars/{:d}{:d}{:d}", pref.stars[0], pref.stars[1], pref.stars[2]);
    const bool exists = resources::find("art/" + name + ".svg").has_value();
    // A combination without a picture hides the image instead of naming missing art.
    image.setEnabled(exists);
    if (exists) image.art = name;
}

} // namespace

void PanelController::onStart() {
    levelMenu = engine().findAll<LevelMenuController>().at(0);
    int levelID = 0;
    for (Button* button : node().at("Buttons").findAll<Button>()) {
        Handle<Text>(button->node().findFirst<Text>())->text = std::to_string(levelID + 1);
        // The lookup throws for an id outside the table, so there may be at most maxLevel buttons.
        showStars(Handle<Node>(button->node().findDescendant("Stars"))->ensure<Image>(),
                  LevelMenuController::getLevelInitializeProperty(levelID)->pref);
        button->onClick(*this, [this, levelID] { levelMenu->openLevel(levelID); });
        ++levelID;
    }
}

} // namespace spellbough
