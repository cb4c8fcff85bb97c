/*
 * Turns a level's JSON file into a LevelDesign and keeps every level that has been loaded in
 * memory. load finds the file by its ID, then read checks the keys and hands each section to a
 * small reader, which passes the allowed range along with the value that it asks for. The tree
 * takes a path of its own: a shared genome is loaded and the level's differences are merged over
 * it before it is parsed.
 */
#include "scenes/treelevels/LevelDesign.h"

#include "scenes/tree/Species.h"
#include "toolkit/ReadValues.h"

#include <fmt/core.h>

namespace spellbough {

namespace {

// Bounds positions on both sides of the origin, and caps radii, reaches and widths too.
constexpr float farthest = 20;
constexpr float smallest = 0.01f;

LevelDesign::Circle readCircle(const JsonReader& in) {
    return {readPair(in["position"], -farthest, farthest), in["radius"].number(smallest, farthest)};
}

LevelDesign::Sun readSun(const JsonReader& in) {
    const LevelDesign::Circle pool = readCircle(in);
    // The pool's own radius is the lower bound, so the pull cannot end inside the light: with a
    // radius of 3 the range is 3 to 20.
    return {pool, in["pull"].number(0, 100), in["pullRadius"].number(pool.radius, farthest)};
}

LevelDesign::Nutrient readNutrient(const JsonReader& in) {
    return {readCircle(in), in["mass"].number(0.001f, 1)};
}

LevelDesign::Ice readIce(const JsonReader& in) {
    const LevelDesign::Circle ice = readCircle(in);
    return {ice, in["reach"].number(ice.radius, farthest)};
}

std::vector<LevelDesign::Spot> readSpots(const JsonReader& list) {
    std::vector<LevelDesign::Spot> spots;
    for (const JsonReader& in : list.items()) {
        // The list is still empty while the first spot is being put together, so that spot gets a
        // wakeRadius of 0 without its key being read. plantingSpot takes 0 to mean that no
        // collector is needed.
        spots.push_back({readPair(in["position"], -farthest, farthest), in["width"].number(0.5f, farthest),
                         in["budget"].number(smallest, 1), in["pruningGain"].number(0, 2),
                         spots.empty() ? 0 : in["wakeRadius"].number(smallest, farthest)});
    }
    // Spots are the one list that a level cannot do without; the lists read by readAny may be left
    // out.
    if (spots.empty()) list.fail("must not be empty");
    return spots;
}

// A missing key gives an empty vector. Thing is deduced from the reader that is passed in.
template <class Thing>
std::vector<Thing> readAny(const JsonReader& file, std::string_view key, Thing (*read)(const JsonReader&)) {
    std::vector<Thing> things;
    if (const auto list = file.find(key)) {
        for (const JsonReader& item : list->items()) things.push_back(read(item));
    }
    return things;
}

/// Every level's tree grows from one genome, and each level says how its own differs.
Template readLevelTree(const JsonReader& differences, const std::string& levelName) {
    constexpr std::string_view genomeFile = "treelevels/tree.json";
    Json tree = JsonReader::load(genomeFile).json();
    // A merge patch works key by key through nested objects, replaces arrays whole and removes a
    // key whose new value is null.
    tree.merge_patch(differences.json());
    const std::string source = fmt::format("{} as changed by {}", genomeFile, levelName);
    return readTree(JsonReader(std::move(tree), source), source);
}

} // namespace

LevelDesign LevelDesign::read(const JsonReader& file) {
    // A new field needs its key here as well as in the initializer below, which has to follow the
    // order of the struct.
    file.allowOnly({"name", "hint", "scenery", "icon", "accent", "viewSize", "skyStars", "wind", "shownPull", "tree",
                    "sun", "spots", "clouds", "nutrients", "toxics", "cutters", "ices"});
    const auto shownPull = file.find("shownPull");
    return {.name = file["name"].text(),
            .hint = file["hint"].text(),
            .scenery = file["scenery"].text(),
            .icon = file["icon"].text(),
            .accent = readColor(file["accent"]),
            .viewSize = file["viewSize"].number(4, 10),
            .skyStars = file["skyStars"].integer(1, 8),
            .wind = file["wind"].number(-500, 500),
            .shownPull = shownPull ? std::optional(readPair(*shownPull, -farthest, farthest)) : std::nullopt,
            .tree = readLevelTree(file["tree"], file["name"].text()),
            .sun = readSun(file["sun"]),
            .spots = readSpots(file["spots"]),
            .clouds = readAny(file, "clouds", readCircle),
            .nutrients = readAny(file, "nutrients", readNutrient),
            .toxics = readAny(file, "toxics", readCircle),
            .cutters = readAny(file, "cutters", readCircle),
            .ices = readAny(file, "ices", readIce)};
}

// ID 0 reads level-1.json. The returned reference stays good while other levels are added, since a
// std::map does not move its entries. If reading throws, nothing is stored and the next call tries
// again.
const LevelDesign& LevelDesign::load(int levelID) {
    static std::map<int, LevelDesign> loaded;
    if (!loaded.contains(levelID))
        loaded.emplace(levelID, read(JsonReader::load(fmt::format("treelevels/level-{}.json", levelID + 1))));
    return loaded.at(levelID);
}

} // namespace spellbough
