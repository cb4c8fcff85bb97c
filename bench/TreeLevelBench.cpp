#include "Frames.h"
#include "support/TempFolder.h"
#include "support/TreeLevelPlayer.h"

namespace spellbough {

namespace {

/// Each level with its planted trees grown as far as they go unpruned. The sky stars are taken out of play, so that
/// the level does not end.
void treeLevelFrame(benchmark::State& state) {
    const auto levelID = static_cast<int>(state.range(0)) - 1;
    TempFolder folder;
    Driver player({.dataFolder = folder.path()});
    TreeLevelPlayer::open(player, levelID);
    GPC::instance->gameStars = nullptr;
    TreeLevelPlayer gardener(player, levelID);
    gardener.plant();
    gardener.tend(levelID == 4 ? 5 : 12, false); // Any later, the marsh has stripped its tree.
    measureFrames(state, player.window(), [&] { player.step(); });
}
BENCHMARK(treeLevelFrame)->DenseRange(1, LevelMenuController::maxLevel)->Unit(benchmark::kMillisecond)->Iterations(120);

} // namespace

} // namespace spellbough
