/*
 * Registers options on a caller's CLI11 app and keeps what they parse to. addTo only binds them:
 * values arrive when the app parses, through this and a reference to dataFolder, so the object
 * must stay where it is until then.
 */
#pragma once

#include "engine/Math.h"
#include "engine/platform/Log.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>

namespace spellbough {

/// The command-line options that the game and its driver have in common.
struct LaunchOptions {
    std::optional<glm::ivec2> size;
    std::filesystem::path dataFolder;
    std::optional<std::filesystem::path> config;

    void addTo(CLI::App& app) {
        app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
            return failed->get_name() + ": " + error.what() + '\n';
        });
        app.add_option_function<std::string>(
               "--size", [this](const auto& text) { size = parseSize(text); }, "Window size in pixels")
            ->type_name("WIDTHxHEIGHT");
        app.add_option("--data-dir", dataFolder, "Folder for saved games")->type_name("DIR");
        app.add_option_function<std::string>(
               "--config", [this](const auto& file) { config = file; }, "Settings file")
            ->type_name("FILE");
        app.add_flag_callback(
            "--verbose", [] { log::setLevel(log::Level::Debug); }, "Log debug lines too");
    }

private:
    static glm::ivec2 parseSize(const std::string& text) {
        constexpr int smallest = 120;
        constexpr int largest = 8192;
        glm::ivec2 parsed{0};
        char by = 0;
        std::istringstream in(text);
        // 540x960 reads as 540, x and 960 and ends the text, while 540x960px leaves some over and
        // is refused. Clamping changes a side that is out of range, so 100x960 becomes 120x960, no
        // longer equals what was read, and is refused too.
        if (in >> parsed.x >> by >> parsed.y && in.eof() && by == 'x' &&
            glm::clamp(parsed, smallest, largest) == parsed)
            return parsed;
        throw CLI::ValidationError("--size", "must be a width and a height from 120 to 8192, such as 540x960");
    }
};

} // namespace spellbough
