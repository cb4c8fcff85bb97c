#include "engine/FrameLoop.h"
#include "engine/render/Window.h"
#include "support/TestPlatform.h"

#include <SDL.h>
#include <chrono>
#include <ctime>
#include <gtest/gtest.h>

namespace spellbough {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

std::chrono::nanoseconds threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// Counts frames, and closes the window as the player would once a second has passed.
class Stopwatch : public Component {
public:
    int frames = 0;
    const SteadyClock::time_point started = SteadyClock::now();

private:
    void onUpdate(float) override {
        ++frames;
        if (SteadyClock::now() - started < 1s) return;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }
};

TEST(FrameLoop, HoldsSixtyFramesASecondAndSleepsBetweenThem) {
    TestPlatform platform;
    Window window({.title = "Loop", .icon = {}, .size = glm::ivec2(270, 480), .offscreen = true});
    Engine world(platform);
    const Stopwatch& watch = world.root().addChild("watch").add<Stopwatch>();
    const auto busyBefore = threadTime();
    runFrameLoop(world, window);
    const auto busy = threadTime() - busyBefore;
    const auto elapsed = SteadyClock::now() - watch.started;

    // Frames that come late on a busy machine are allowed; frames that come early are not.
    EXPECT_LE(watch.frames, 62);
    EXPECT_GE(watch.frames, 30);
    EXPECT_LT(busy, elapsed / 2) << "the loop waits for the next frame without spinning";
}

} // namespace
} // namespace spellbough
