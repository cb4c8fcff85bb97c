/*
 * Turns the two JSON tables into a checked list of pictures. `readPictures` opens each file and
 * hands the parsed table to its reader, which builds the entries through `field` and the small
 * converters. Faults are thrown as exceptions, and `within` adds the place at each level on the
 * way out, so the message ends up as a trail from file to field. Nothing is returned unless both
 * tables pass.
 */
#include "Picture.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace artgen {
namespace {

using nlohmann::json;

// Applies to the theme's letters and to white on a group's colour; a contrast of exactly 3 passes.
constexpr double leastContrast = 3;

// These words are the vocabulary of the tables. A new scenery or feature must be added here as
// well as to its enum, or `lookUp` rejects it.
const std::map<std::string, Scenery> sceneries{
    {"meadow", Scenery::Meadow}, {"forest", Scenery::Forest}, {"river", Scenery::River},
    {"dunes", Scenery::Dunes},   {"coast", Scenery::Coast},   {"peaks", Scenery::Peaks},
    {"polar", Scenery::Polar},   {"hills", Scenery::Hills},   {"marsh", Scenery::Marsh}};

const std::map<std::string, Feature> features{{"sun", Feature::Sun},
                                              {"moon", Feature::Moon},
                                              {"crescent", Feature::Crescent},
                                              {"stars", Feature::Stars},
                                              {"clouds", Feature::Clouds},
                                              {"wisps", Feature::Wisps},
                                              {"birds", Feature::Birds},
                                              {"balloons", Feature::Balloons},
                                              {"rainbow", Feature::Rainbow},
                                              {"aurora", Feature::Aurora},
                                              {"shafts", Feature::Shafts},
                                              {"fireflies", Feature::Fireflies},
                                              {"snow", Feature::Snow},
                                              {"leaves", Feature::Leaves},
                                              {"windmill", Feature::Windmill},
                                              {"cottage", Feature::Cottage},
                                              {"oak", Feature::Oak},
                                              {"deer", Feature::Deer},
                                              {"lighthouse", Feature::Lighthouse},
                                              {"tower", Feature::Tower},
                                              {"palms", Feature::Palms},
                                              {"camels", Feature::Camels},
                                              {"tent", Feature::Tent},
                                              {"igloo", Feature::Igloo},
                                              {"boats", Feature::Boats},
                                              {"bridge", Feature::Bridge},
                                              {"mesas", Feature::Mesas},
                                              {"pyramids", Feature::Pyramids}};

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

/// Runs `read`, and puts `place` in front of the message of whatever it throws.
template <class Read>
auto within(const std::string& place, Read read) try {
    // Nested calls build the message from the inside out: a wrong sky on the fourth page reads as
    // the file's path, then "page 3: sky: needs three colours".
    return read();
} catch (const std::exception& error) {
    throw std::runtime_error(place + ": " + error.what());
}

template <class Convert>
auto field(const json& record, const char* key, Convert convert) {
    // The look-up happens inside `within`, so a missing key is reported under its name just like a
    // bad value.
    return within(key, [&] { return convert(record.at(key)); });
}

template <class Value>
Value lookUp(const std::map<std::string, Value>& table, const std::string& word) {
    // Checked first so that the complaint quotes the unknown word, which the exception from `at`
    // would not do.
    require(table.contains(word), fmt::format("\"{}\" is not something the painter knows", word));
    return table.at(word);
}

std::string toText(const json& value) {
    return value.get<std::string>();
}

Colour toColour(const json& value) {
    return Colour::parse(toText(value));
}

Scenery toScenery(const json& value) {
    return lookUp(sceneries, toText(value));
}

std::array<Colour, 3> toSky(const json& value) {
    require(value.size() == 3, "needs three colours");
    return {toColour(value.at(0)), toColour(value.at(1)), toColour(value.at(2))};
}

Point toPoint(const json& value) {
    require(value.size() == 2, "needs an x and a y");
    return {value.at(0).get<double>(), value.at(1).get<double>()};
}

double toHorizon(const json& value) {
    // Both ends are allowed. A value that is not a number fails too, because the JSON library
    // orders different types by kind, which puts it below or above every number.
    require(value >= 900 && value <= 1600, "must lie between 900 and 1600");
    return value.get<double>();
}

size_t toPageCount(const json& value) {
    // A count written as 3.0 or -2 is not stored as an unsigned number, so it is refused even
    // before the range is tested.
    require(value.is_number_unsigned() && value >= 1 && value <= 99, "must be a whole number from 1 to 99");
    return value.get<size_t>();
}

std::set<Feature> toFeatures(const json& value) {
    std::set<Feature> result;
    // A word given twice counts once, since the result is a set.
    for (const json& word : value) result.insert(lookUp(features, toText(word)));
    return result;
}

std::string toFileName(const json& value) {
    std::string name = toText(value);
    // Dots, slashes and capitals are refused, so the name can hold neither a folder nor an
    // extension.
    require(!name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == name.npos,
            "may hold only small letters, digits and hyphens");
    return name;
}

// Reads what pages and backdrops have in common. The scenery is passed in because a page takes it
// from its group and a backdrop from its own record. The horizon, `isPage` and `ground` keep their
// defaults for the caller to change.
Picture readPicture(const json& record, Scenery scenery) {
    return {.file = field(record, "GOBg", toFileName),
            .name = field(record, "Name", toText),
            .scenery = scenery,
            .sky = field(record, "sky", toSky),
            .far = field(record, "far", toColour),
            .near = field(record, "near", toColour),
            .accent = field(record, "accent", toColour),
            .light = field(record, "light", toPoint),
            .features = field(record, "features", toFeatures)};
}

void checkThemeColours(const json& page) {
    for (auto [letters, behind] :
         {std::pair{"ColorTextResult", "ColorMain"}, {"ColorKeyPress", "ColorMain"}, {"ColorKey", "ColorBgContain"}})
        require(contrast(field(page, letters, toColour), field(page, behind, toColour)) >= leastContrast,
                fmt::format("{} is hard to read on {}", letters, behind));
}

std::vector<Picture> readPages(const json& table) {
    std::vector<Scenery> sceneryOfPage;
    for (const json& group : table.at("groups")) {
        require(contrast(field(group, "colour", toColour), white) >= leastContrast,
                "white is hard to read on a group's colour");
        // Spreads a group over its pages: counts of 3 and 2 give pages 0 to 2 the first group's
        // scenery and pages 3 and 4 the second's.
        sceneryOfPage.insert(sceneryOfPage.end(), field(group, "pages", toPageCount),
                             field(group, "scenery", toScenery));
    }
    // Must come before the loop below, which indexes `sceneryOfPage` by page without a check of
    // its own.
    require(table.at("pages").size() == sceneryOfPage.size(), "the groups' page counts do not add up to the pages");

    std::vector<Picture> pages;
    for (const json& record : table.at("pages"))
        within(fmt::format("page {}", pages.size()), [&] {
            checkThemeColours(record);
            // `pages.size()` is still the index of the current page here, because the argument is
            // worked out before the picture is added.
            pages.push_back(readPicture(record, sceneryOfPage[pages.size()]));
            pages.back().isPage = true;
        });
    return pages;
}

std::vector<Picture> readBackdrops(const json& table) {
    std::vector<Picture> backdrops;
    for (const json& record : table.at("backdrops"))
        within(fmt::format("backdrop {}", backdrops.size()), [&] {
            // The reference stays valid because nothing else is added to `backdrops` while it is
            // in use.
            Picture& picture = backdrops.emplace_back(readPicture(record, field(record, "scenery", toScenery)));
            picture.horizon = field(record, "horizon", toHorizon);
            // The key may be absent. The picture then has no ground, and `Painter::ground` throws
            // if it is called for it.
            if (record.contains("ground")) picture.ground = field(record, "ground", toColour);
        });
    return backdrops;
}

} // namespace

std::vector<Picture> readPictures(const std::filesystem::path& folder) {
    std::vector<Picture> pictures;
    std::set<std::string> files;
    // Pages come first in the result, then backdrops, each in the order of its table.
    for (const auto& [file, read] :
         {std::pair{folder / "pages.json", &readPages}, {folder / "backdrops.json", &readBackdrops}})
        within(file.string(), [&] {
            std::ifstream in(file);
            require(in.is_open(), "cannot be opened");
            for (const Picture& picture : read(json::parse(in))) {
                // `files` spans both tables, so a backdrop cannot reuse a page's file name and
                // overwrite its image.
                require(files.insert(picture.file).second, picture.file + " is painted twice");
                pictures.push_back(picture);
            }
        });
    return pictures;
}

} // namespace artgen
