/*
 * Checks the painted scenery by counting pixels, and the painter by feeding it broken tables. The
 * theme tables name the pictures; each is drawn from its SVG and measured for holes and for places
 * too light to read cream text on. The last test runs the ARTGEN program as a separate process and
 * expects it to stop with a message before it makes its output folder.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using nlohmann::json;

const std::filesystem::path share = SHARE_FOLDER;

json readTable(const std::string& name) {
    // If the file cannot be opened, the parser gets no input and throws, which fails the test.
    return json::parse(std::ifstream(share / "assets/themes" / name));
}

/// The share of a picture's pixels, between two shares of its height, for which `test` holds.
double shareOfPixels(const std::string& name, double top, double bottom, bool (*test)(SDL_Color)) {
    const auto file = share / "generated/art/scenery" / (name + ".svg");
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    if (!source) throw std::runtime_error(SDL_GetError());
    // A height of 0 keeps the picture's proportions at a width of 240. The loader does not close
    // the source, so `source` does.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(IMG_LoadSizedSVG_RW(source.get(), 240, 0),
                                                                         SDL_FreeSurface);
    if (!image) throw std::runtime_error(SDL_GetError());
    // Reads the surface as four bytes a pixel in the order r, g, b, a, with no padding between
    // rows.
    const auto* pixels = static_cast<const SDL_Color*>(image->pixels);
    // Rounds to whole rows: 0.35 of 400 rows starts at row 140, and 1 gives the end of the last
    // row. A band that rounds to no rows would divide zero by zero, so the top 0.01 needs a
    // picture of at least 50 rows.
    const auto row = [&](double height) { return pixels + std::lround(height * image->h) * image->w; };
    return static_cast<double>(std::count_if(row(top), row(bottom), test)) / (row(bottom) - row(top));
}

bool isSeeThrough(SDL_Color pixel) {
    return pixel.a < 245;
}

bool drownsCream(SDL_Color pixel) {
    // The sRGB curve without its straight part near black. A channel of 0 gives about 0.0008
    // instead of 0, which hardly moves the ratio.
    const auto linear = [](double channel) { return std::pow((channel / 255 + 0.055) / 1.055, 2.4); };
    const double luminance = 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
    constexpr double cream = 0.958;
    // The contrast ratio of cream against the pixel. It falls below 3 once the pixel's luminance
    // passes 1.008 / 3 - 0.05 = 0.286.
    return (cream + 0.05) / (luminance + 0.05) < 3;
}

TEST(GeneratedScenery, EveryPageIsWholeAndDarkEnoughForTextCellsAndWheel) {
    const json pages = readTable("pages.json").at("pages");
    // Without this, an empty table would pass, since the loop would check nothing.
    ASSERT_EQ(pages.size(), 33u);
    for (const json& page : pages) {
        const std::string name = page.at("GOBg");
        EXPECT_EQ(shareOfPixels(name, 0, 1, isSeeThrough), 0) << name;
        // The sun, the stars and lit windows are all that may be lighter.
        EXPECT_LT(shareOfPixels(name, 0, 1, drownsCream), 0.02) << name;
    }
}

TEST(GeneratedScenery, EveryBackdropIsWholeAndItsGroundSolidUnderAClearSky) {
    const json backdrops = readTable("backdrops.json").at("backdrops");
    for (const json& backdrop : backdrops) {
        const std::string name = backdrop.at("GOBg");
        EXPECT_EQ(shareOfPixels(name, 0, 1, isSeeThrough), 0) << name;
        if (!backdrop.contains("ground")) continue;
        // The top hundredth must be entirely clear and everything from 0.35 down solid; the band
        // between them may be either, as that is where the ground's outline runs.
        EXPECT_EQ(shareOfPixels("ground-" + name, 0, 0.01, isSeeThrough), 1) << name;
        EXPECT_EQ(shareOfPixels("ground-" + name, 0.35, 1, isSeeThrough), 0) << name;
    }
}

TEST(GeneratedScenery, AFaultyTableIsRefusedByNameAndNothingIsPainted) {
    struct Case {
        const char* pointer;
        json value;
        const char* complaint;
    };
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const auto folder = std::filesystem::path(testing::TempDir()) / ("artgen-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy(share / "assets/themes/backdrops.json", folder);
    const std::string themes = folder, output = folder / "out";
    for (const Case& fault : {Case{"/pages/3/sky/1", "#12345g", "pages.json: page 3: sky"},
                              {"/pages/4/ColorMain", "#ffc53d", "page 4: ColorTextResult is hard to read"},
                              {"/pages/5/features/0", "dragon", "page 5: features"},
                              {"/pages/6/GOBg", "../page-6", "page 6: GOBg"},
                              {"/pages/7/GOBg", "page-6", "page-6 is painted twice"},
                              {"/groups/0/pages", 4, "do not add up"}}) {
        // Read afresh for each case, so that one fault is present at a time.
        json table = readTable("pages.json");
        table[json::json_pointer(fault.pointer)] = fault.value;
        std::ofstream(folder / "pages.json") << table;
        // The death test runs this in a child process, which execl replaces with the painter, so
        // the exit code and the error output are the painter's own. The complaint is matched as a
        // pattern anywhere in that output. If execl fails it returns, and the expectation fails.
        EXPECT_EXIT(execl(ARTGEN, ARTGEN, themes.c_str(), output.c_str(), nullptr), testing::ExitedWithCode(1),
                    fault.complaint);
        EXPECT_FALSE(std::filesystem::exists(output));
    }
    std::filesystem::remove_all(folder);
}

} // namespace
