// Launch, a whole campaign and its memory, measured as a player meets them: the first frame after start-up, the
// slowest frames of play with their saves, the frames that change scene, and the resident memory along the way.

#include "core/GameManager.h"
#include "driver/Driver.h"
#include "endurance/ScriptedPlayer.h"
#include "endurance/Soundness.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/platform/Web.h"
#include "engine/render/Window.h"
#include "scenes/Game.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

namespace spellbough {
namespace {

using SteadyClock = std::chrono::steady_clock;

double millisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What the game does from its options to its first picture on screen, with a real store, clock and sound device.
void launchToFirstFrame(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for ([[maybe_unused]] auto launch : state) {
        const TempFolder dataFolder;
        const auto start = SteadyClock::now();
        Store store(dataFolder.path());
        Window window({.size = glm::ivec2(540, 960), .offscreen = true});
        SystemClock clock;
        Random random;
        CurlWebClient web;
        MixerAudioDevice audio;
        Game game({clock, random, store, web, audio}, virtualScreenFor(window.size()), dataFolder.path(),
                  Settings::shipped());
        game.engine().display = &window;
        game.engine().step(Driver::frameTime);
        window.prepare();
        window.rasterise();
        window.present();
        benchmark::DoNotOptimize(window.readPixels());
        state.SetIterationTime(millisecondsSince(start) / 1000.0);
    }
}
BENCHMARK(launchToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

/// A new player wins all the levels by swipes and presses, each frame turned into triangles as the window would.
/// The yardstick for memory is the same process with just an empty window, before the game starts.
void campaign(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        Window empty({.size = glm::ivec2(540, 960), .offscreen = true});
        empty.rasterise();
        empty.present();
        const double emptyWindow = residentMegabytes();

        const TempFolder dataFolder;
        Driver driver({.dataFolder = dataFolder.path()});
        Window& window = driver.window();
        double slowestFrame = 0;
        double slowestSceneChange = 0;
        long long framesOver16ms = 0;
        long long frames = 0;
        // A scene that loads itself again keeps its name, but not its nodes.
        const auto firstNode = [] { return engine().root().childCount() > 0 ? &engine().root().child(0) : nullptr; };
        Handle<Node> scene = firstNode();
        SteadyClock::time_point began;
        driver.beforeFrame = [&] { began = SteadyClock::now(); };
        driver.afterFrame = [&] {
            window.prepare();
            const double length = millisecondsSince(began);
            // The first frame belongs to the launch, which is measured above.
            if (++frames == 1) return;
            if (!scene || scene.get() != firstNode()) {
                scene = firstNode();
                slowestSceneChange = std::max(slowestSceneChange, length);
                return;
            }
            slowestFrame = std::max(slowestFrame, length);
            framesOver16ms += length > 16 ? 1 : 0;
        };

        ScriptedPlayer player(driver, 1, 0.1f);
        std::vector<double> resident;
        for (int level = 1; level <= levelCount; ++level) {
            player.playUntil([=] { return GameManager::findLevel(level)->StatusLevel == StatusLevel::Complete; });
            if (level % 20 == 0) driver.moveClock(24 * 60 * 60);
            if (level % 100 == 0) resident.push_back(residentMegabytes());
        }

        state.counters["frames"] = static_cast<double>(frames);
        state.counters["slowestPlayFrameMs"] = slowestFrame;
        state.counters["playFramesOver16ms"] = static_cast<double>(framesOver16ms);
        state.counters["slowestSceneChangeMs"] = slowestSceneChange;
        state.counters["emptyWindowMB"] = emptyWindow;
        for (std::size_t k = 0; k < resident.size(); ++k)
            state.counters[fmt::format("residentMBAtLevel{}", (k + 1) * 100)] = resident[k];
    }
}
BENCHMARK(campaign)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace spellbough
