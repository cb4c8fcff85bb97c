// Paints the game's backgrounds as SVG from the tables in assets/themes.
#include "Painter.h"

#include <fmt/core.h>

// The handler covers the whole body, so a std::exception from reading, painting or saving ends the
// run with status 1. Pictures saved before it stay in the folder.
int main(int argc, char** argv) try {
    using artgen::Painter;
    constexpr int cloudVariants = 3;

    if (argc != 3) throw std::runtime_error("usage: artgen THEMES_FOLDER OUTPUT_FOLDER");
    const auto pictures = artgen::readPictures(argv[1]);
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    for (const artgen::Picture& picture : pictures) {
        Painter::background(picture).save(folder / (picture.file + ".svg"));
        // foreground() leaves such a picture without its nearest strip; the ground gets its own
        // file.
        if (picture.ground) Painter::ground(picture).save(folder / ("ground-" + picture.file + ".svg"));
    }
    for (int i = 0; i < cloudVariants; ++i) Painter::cloud(i).save(folder / fmt::format("cloud-{}.svg", i));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "artgen: {}\n", error.what());
    return 1;
}
