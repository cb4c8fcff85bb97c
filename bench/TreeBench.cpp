#include "Frames.h"
#include "engine/render/Camera.h"
#include "scenes/tree/TreeBuilder.h"
#include "support/TestPlatform.h"
#include "tree/CameraTreeController.h"
#include "tree/RewardHub.h"

namespace spellbough {

namespace {

constexpr float frameTime = 1.f / 60;

/// Takes the tiles' reports, as the tree screen's hub does.
struct ListeningHub : RewardHub {
    void onCreate() override { current = this; }
    bool grantsRewards() const override { return false; }
    int shownTree() const override { return 0; }
    void SetActiveReward(float x, float y) override { benchmark::DoNotOptimize(x += y); }
};

/// The first species, grown to at least `range(0)` tiles with `range(1)` leaves, and then left to sway.
void swayingTree(benchmark::State& state) {
    TestPlatform platform;
    Window window({.offscreen = true});
    Engine world(platform);
    Camera& camera = Camera::addMain(world.root());
    world.root().add<ListeningHub>();
    world.root().add<CameraTreeController>();
    const TreeGenerator& generator = buildTreeGenerator(world.root(), {0, 0});
    world.step(frameTime);

    Tree& tree = *generator.currentTree;
    tree.clampMass = std::numeric_limits<float>::max();
    tree.maxLeaf = static_cast<int>(state.range(1));
    const auto tiles = [&tree] { return std::ssize(tree.getBoughTiles(&BoughTile::tileAlive)); };
    while (tiles() < state.range(0)) world.step(frameTime);
    tree.clampMass = 0;
    tree.setTimeScale(0, 0);
    // The last flowers open, and all of the tree is in view.
    for (int i = 0; i < 300; ++i) world.step(frameTime);
    camera.orthographicSize = tree.height();

    measureFrames(state, window, [&] { world.step(frameTime); });
    const auto tileCount = static_cast<double>(tiles());
    state.counters["tiles"] = tileCount;
    state.counters["leaves"] = tree.leafCount;
    state.counters["perTile"] = {tileCount,
                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(swayingTree)->Args({2000, 500})->Args({1000, 0})->Args({10000, 0})->Unit(benchmark::kMillisecond);

} // namespace

} // namespace spellbough
