/*
 * Reads commands from standard input until it ends and prints one line of JSON for each. A command
 * that fails is reported in its answer and the session goes on; other exceptions reach the handler
 * around main and end the program with code 1.
 */
#include "driver/Commands.h"
#include "engine/platform/LaunchOptions.h"

using namespace spellbough;

int main(int argc, char** argv) try {
    CLI::App app("Plays Spellbough without a window: one command a line in, one line of JSON out.", "playtest");
    LaunchOptions launch;
    launch.addTo(app);
    app.get_option("--data-dir")->required();
    Driver::Options options;
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option_function<std::string>(
        "--now",
        [&options](const std::string& text) {
            options.now = parseLocalTime(text);
            if (!options.now) throw CLI::ValidationError("--now", "must look like 2026-03-05T10:00:00");
        },
        "The calendar clock at the start");
    CLI11_PARSE(app, argc, argv);

    options.dataFolder = launch.dataFolder;
    options.config = launch.config;
    // Without a size on the command line, the Driver's default stays.
    options.size = launch.size.value_or(options.size);
    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw. endl
        // flushes, so a program waiting on a pipe gets its answer at once.
        std::cout << execute(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
