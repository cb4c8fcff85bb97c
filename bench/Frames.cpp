#include "Frames.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long long allocations = 0;

} // namespace

// The sanitizers bring their own allocator, and nothing is measured under them.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}
#endif

namespace spellbough {

void measureFrames(benchmark::State& state, Window& window, const std::function<void()>& step) {
    // Long enough for every buffer to reach its size and every looping animation to have been rasterised.
    constexpr int warmUpFrames = 180;
    for (int i = 0; i < warmUpFrames; ++i) {
        step();
        window.prepare();
    }

    long long made = 0;
    int drawCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        const long long before = allocations;
        step();
        drawCalls = std::max(drawCalls, window.prepare());
        made += allocations - before;
    }
    state.counters["drawCalls"] = drawCalls;
    state.counters["allocations"] = {static_cast<double>(made), benchmark::Counter::kAvgIterations};
}

} // namespace spellbough
