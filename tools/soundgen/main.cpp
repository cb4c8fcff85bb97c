// Synthesises the game's effects and music into a folder of WAV files.
#include "Clips.h"

#include <fmt/core.h>

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: soundgen OUTPUT_FOLDER");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (auto compose : {soundgen::composeEffects, soundgen::composeMusic})
        for (const auto& [name, track] : compose()) track.save(folder / (name + ".wav"));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "soundgen: {}\n", error.what());
    return 1;
}
