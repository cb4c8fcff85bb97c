#include "engine/FrameLoop.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileError.h"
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

/// The store's refusals name the folder, which the message box shows apart, below the words.
Store openStore(const std::filesystem::path& folder) try {
    return Store(folder);
} catch (const std::runtime_error& refusal) {
    std::string words = refusal.what();
    if (const auto named = words.find(folder.string()); named != std::string::npos)
        words.replace(named, folder.string().size(), "the folder below");
    if (!words.empty()) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    throw FileError(refusal.what(), words, folder);
}

void play(const LaunchOptions& options) {
    const auto dataFolder = options.dataFolder.empty() ? folders::data() : options.dataFolder;
    Settings settings = Settings::load(options.config);
    Store store = openStore(dataFolder);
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
    CLI11_PARSE(app, argc, argv);
    play(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "spellbough: " << error.what() << '\n';
    // Started from the desktop, the player would never see the line above.
    showAlert(gameName, alertText(error));
    return 1;
}
