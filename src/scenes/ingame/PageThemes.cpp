/*
 * Turns one JSON file into the page themes and the group colours, and wraps each page's scenery
 * name in a template that builds its fitted background. pageThemes() reads its part on the first
 * call and keeps it, while groupColors() goes through the file on each call. A page's place in the
 * file is its index here, so reordering the entries gives pages other themes.
 */
#include "scenes/ingame/PageThemes.h"

#include "engine/Engine.h"
#include "scenes/widgets/Layout.h"
#include "toolkit/ReadValues.h"
#include "toolkit/SetBackGroundFit.h"

namespace spellbough {

namespace {

constexpr int backgroundOrder = -10;
/// SetBackGroundFit expects artwork of a hundred pixels to the world unit.
constexpr float worldUnitsPerPixel = 0.01f;

Template background(const std::string& scenery) {
    // The name is captured by value because the template is run after this function has returned.
    return {scenery, [scenery](Node& node) {
                node.sortingOrder = backgroundOrder;
                node.add<SetBackGroundFit>();
                // The fitter makes the reference screen cover the view. This is the part of it that is then seen.
                const Vec2 screen = engine().screenSize();
                // The smaller ratio keeps both sides within the reference. If that were 1080 by
                // 1920, a screen of 1200 by 2400 would give 0.9 and 0.8, and so a view of 960 by
                // 1920.
                const Vec2 seen = screen * std::min(referenceScreen.x / screen.x, referenceScreen.y / screen.y);
                widgets::backdrop(node.addChild("view", {0, 0}, seen).setScale(worldUnitsPerPixel), scenery);
            }};
}

std::vector<LoadColorIngame::bgIngame> readThemes() {
    std::vector<LoadColorIngame::bgIngame> themes;
    for (const JsonReader& page : JsonReader::load("themes/pages.json")["pages"].items()) {
        auto& theme = themes.emplace_back();
        theme.Name = page["Name"].text();
        theme.GOBg = background(page["GOBg"].text());
        theme.ColorMain = readColor(page["ColorMain"]);
        theme.ColorTextResult = readColor(page["ColorTextResult"]);
        theme.ColorKey = readColor(page["ColorKey"]);
        theme.ColorKeyPress = readColor(page["ColorKeyPress"]);
        theme.ColorBgContain = readColor(page["ColorBgContain"]);
    }
    return themes;
}

} // namespace

std::vector<Color> groupColors() {
    std::vector<Color> colors;
    for (const JsonReader& group : JsonReader::load("themes/pages.json")["groups"].items())
        colors.push_back(readColor(group["colour"]));
    return colors;
}

const std::vector<LoadColorIngame::bgIngame>& pageThemes() {
    // Filled on the first call and kept until the program ends, so references into it stay valid
    // and later edits to the file go unnoticed.
    static const auto themes = readThemes();
    return themes;
}

std::vector<Template> pageBackgrounds() {
    std::vector<Template> backgrounds;
    for (const auto& theme : pageThemes()) backgrounds.push_back(theme.GOBg);
    return backgrounds;
}

} // namespace spellbough
