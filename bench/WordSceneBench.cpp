/*
 * Times the word scene in mid-swipe in two ways: wordFrame stops at the triangles, through
 * measureFrames, while wordFrameDrawn also draws the frame and reads it back. Both set up a
 * MidSwipe before the timed loop and then move its finger once per frame. onePictureDrawn runs the
 * same drawn loop on a scene of one picture, so that the two drawn figures compare.
 */
#include "Frames.h"
#include "board/GameController.h"
#include "driver/Driver.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "support/OpenLevel.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"

namespace spellbough {
namespace {

int largestLevel() {
    const LevelDataWord* largest = nullptr;
    const auto cells = [](const LevelDataWord& level) { return std::ranges::count_if(level.Code, ::isalpha); };
    for (const GroupData& group : GameManager::currentDataLevel.ListGroup) {
        for (const LevelDataWord& level : group.ListLevel) {
            if (!largest || cells(level) > cells(*largest)) largest = &level;
        }
    }
    return largest->IDLevel;
}

/// The level with the most cells, all but two answers found, and a finger circling after the whole wheel.
class MidSwipe {
public:
    MidSwipe() {
        for (const char* flag : wordSceneIntroductions) player.put(flag, false);
        reachLevel(largestLevel());
        loadLevel(largestLevel());
        player.wait(2);
        const GameController& level = *GameController::instance;
        // Starting at 2 leaves the first two answers open, so that the level is not won before the
        // measuring begins.
        for (std::size_t k = 2; k < level.ListAnsserCheck.size(); ++k) player.swipe(level.ListAnsserCheck[k].word);
        player.wait(5);
        std::string wheel;
        for (const auto& tile : level.ListKeyWord) wheel += nameOf(tile->currentCode);
        player.trace(wheel);
        // Without this check a swipe that failed would go unnoticed, and the wrong state would be
        // timed.
        if (level.ListWordResult.size() != wheel.size()) throw std::runtime_error("the swipe did not take");
        centre = player.pointOf(*level.ParentKeyWord);
    }

    // At 5 degrees a call, the finger comes full circle after 72 calls, so it is at a new point in
    // each frame.
    void step() { player.move(centre + rotated({20, 0}, angle += 5)); }
    Window& window() { return player.window(); }

private:
    // Declared before the player, which needs its path, and therefore destroyed after it.
    TempFolder folder;
    Driver player{{.dataFolder = folder.path()}};
    Vec2 centre{0};
    float angle = 0;
};

/// Reading the pixels back is what makes the graphics driver finish the frame.
void measureDrawnFrames(benchmark::State& state, Window& window, const std::function<void()>& step) {
    window.screenshot();
    for ([[maybe_unused]] auto frame : state) {
        step();
        benchmark::DoNotOptimize(window.screenshot());
    }
}

void wordFrame(benchmark::State& state) {
    MidSwipe game;
    measureFrames(state, game.window(), [&] { game.step(); });
}
BENCHMARK(wordFrame)->Unit(benchmark::kMillisecond);

void wordFrameDrawn(benchmark::State& state) {
    MidSwipe game;
    measureDrawnFrames(state, game.window(), [&] { game.step(); });
}
// The CPU time is that of the whole process, so drawing done on other threads of it counts too.
BENCHMARK(wordFrameDrawn)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(200);

/// The yardstick for wordFrameDrawn.
void onePictureDrawn(benchmark::State& state) {
    TestPlatform platform;
    Window window({.size = glm::ivec2(540, 960), .offscreen = true});
    Engine world(platform);
    Camera::addMain(world.root());
    Canvas::addTo(world.root(), "Canvas").add<Image>("scenery/page-0").fitted(Image::Fit::Cover);
    measureDrawnFrames(state, window, [&] { world.step(Driver::frameTime); });
}
BENCHMARK(onePictureDrawn)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(200);

} // namespace
} // namespace spellbough
