/*
 * Turns the command line into an Options record, has makeLevelFiles do the work and reports the
 * outcome. An exception from that work becomes one line on the error stream and exit code 1, so a
 * calling script can tell that it failed.
 */
#include "levelgen/generator/LevelFiles.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    levelgen::Options options;
    CLI::App app{"Makes Spellbough's level files. Run it from the top of the source tree."};
    app.add_option("--scowl", options.scowl, "Folder of the SCOWL word lists")->capture_default_str();
    app.add_option("--words", options.words, "Folder of the reviewed word lists")->capture_default_str();
    app.add_option("--out", options.out, "Folder that receives the group files")->capture_default_str();
    app.add_option("--seed", options.seed, "The same seed and lists give the same levels")->capture_default_str();
    app.add_flag("--mend", options.mend, "Keep the levels in --out and remake only those that the lists forbid now");
    // This macro returns from main by itself after --help or a bad argument, so nothing is written
    // in those cases.
    CLI11_PARSE(app, argc, argv);

    std::vector<int> mended;
    try {
        mended = levelgen::makeLevelFiles(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "levelgen: {}\n", error.what());
        return 1;
    }
    if (options.mend) fmt::print("Remade {} levels: {}\n", mended.size(), fmt::join(mended, " "));
    fmt::print("Wrote the levels to {}\n", options.out.string());
    return 0;
}
