#include "Frames.h"
#include "core/SaveNotice.h"
#include "driver/Driver.h"
#include "engine/ui/PointerTarget.h"
#include "support/OpenLevel.h"
#include "support/TempFolder.h"

namespace spellbough {
namespace {

/// The main screen with its tree fully grown, and a finger held down so that one gust follows another. With the
/// argument 1, the save notice is up as its badge, since nothing can be written; with 2, it also looks for a place
/// every frame, as it does only when the screen's controls change.
void menuFrame(benchmark::State& state) {
    TempFolder folder;
    Driver player{{.dataFolder = folder.path()}};
    player.wait(0.1f);
    reachLevel(27);
    player.restart();
    player.wait(25);
    if (!player.canTap("_btnPlay")) throw std::runtime_error("the main screen did not open");
    if (state.range(0) >= 1) {
        engine().store().pretend(Store::Refusal::cannotWrite);
        engine().store().setInt("probe", 1);
        player.wait(SaveNotice::shownSeconds + 1);
        if (!player.shows(SaveNotice::badgeText)) throw std::runtime_error("the save notice did not come");
    }
    player.down(player.windowSize() / 2.f);
    const bool lookEveryFrame = state.range(0) == 2;
    measureFrames(state, player.window(), [&] {
        if (lookEveryFrame) PointerTarget::noteChange();
        player.step();
    });
}
BENCHMARK(menuFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spellbough
