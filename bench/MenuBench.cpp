#include "Frames.h"
#include "driver/Driver.h"
#include "support/OpenLevel.h"
#include "support/TempFolder.h"

namespace spellbough {
namespace {

/// The main screen with its tree fully grown, and a finger held down so that one gust follows another.
void menuFrame(benchmark::State& state) {
    TempFolder folder;
    Driver player{{.dataFolder = folder.path()}};
    player.wait(0.1f);
    reachLevel(27);
    player.restart();
    player.wait(25);
    if (!player.canTap("_btnPlay")) throw std::runtime_error("the main screen did not open");
    player.down(player.windowSize() / 2.f);
    measureFrames(state, player.window(), [&] { player.step(); });
}
BENCHMARK(menuFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spellbough
