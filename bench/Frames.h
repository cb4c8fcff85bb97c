#pragma once

#include "engine/render/Window.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace spellbough {

/// Times whole frames up to, but not including, rasterising: `step` runs the engine for one frame and the window turns
/// the scene into triangles. Reports the draw calls and the heap allocations of a frame as well.
void measureFrames(benchmark::State& state, Window& window, const std::function<void()>& step);

} // namespace spellbough
