/*
 * Starts the program: `main` reads the command line, `play` builds the services and the game and
 * runs the frame loop, and a standard exception from either ends in a console line, an alert and
 * exit status 1.
 */
#include "engine/FrameLoop.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Folders.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/platform/Web.h"
#include "engine/render/Alert.h"
#include "engine/render/Window.h"
#include "scenes/Game.h"

using namespace spellbough;

namespace {

constexpr const char* gameName = "Spellbough";

// Locals are destroyed in reverse order, so the game must stay declared after the services it is
// handed.
void play(const LaunchOptions& options) {
    const auto dataFolder = options.dataFolder.empty() ? folders::data() : options.dataFolder;
    Settings settings = Settings::load(options.config);
    Store store(dataFolder);
    Window window({.title = gameName, .icon = "spellbough", .size = options.size});
    SystemClock clock;
    Random random;
    CurlWebClient web;
    MixerAudioDevice audio;

    Game game({clock, random, store, web, audio}, virtualScreenFor(window.size()), dataFolder, std::move(settings));
    // However the loop ends, closing the store has a last try at what the disk refused.
    runFrameLoop(game.engine(), window);
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Spellbough: spell words, grow a tree.", "spellbough");
    app.set_version_flag("--version", "Spellbough " SPELLBOUGH_VERSION);
    LaunchOptions options;
    options.addTo(app);
    // Returns from `main` by itself on a bad option, and also after --help or --version, so no
    // window opens then.
    CLI11_PARSE(app, argc, argv);
    play(options);
    return 0;
} catch (const std::exception& error) {
    // The locals of `play` are already destroyed here, the window included.
    std::cerr << "spellbough: " << error.what() << '\n';
    // Started from the desktop, the player would never see the line above.
    showAlert(gameName, alertText(error));
    return 1;
}
