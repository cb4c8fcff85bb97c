/*
 * Drives the game: each pass pumps the window's events, steps the engine by the time since the
 * last pass, draws unless minimised, and sleeps until the next frame is due.
 */
#include "engine/FrameLoop.h"

#include "engine/Engine.h"
#include "engine/render/Window.h"

#include <chrono>
#include <thread>

namespace spellbough {

void runFrameLoop(Engine& world, Window& window) {
    using SteadyClock = std::chrono::steady_clock;
    world.display = &window;
    auto last = SteadyClock::now();
    auto due = last;
    while (window.pumpEvents(world)) {
        const auto now = SteadyClock::now();
        world.step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        if (!window.isMinimised()) {
            window.prepare();
            window.rasterise();
            window.present();
        }
        // Where presenting has already waited for the display, the frame is due at once.
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / world.targetFrameRate;
        // A due time is kept from falling more than half a period behind the clock, so a long
        // stall is not followed by a burst of catch-up frames.
        due = std::max(due + period, SteadyClock::now() - period / 2);
        std::this_thread::sleep_until(due);
    }
}

} // namespace spellbough
