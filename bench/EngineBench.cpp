/*
 * Measures the engine's own interface work on a canvas whose 100 tiles keep changing scale, so
 * that one frame differs from the next.
 */
#include "Frames.h"
#include "engine/anim/Tween.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/TestPlatform.h"

namespace spellbough {
namespace {

/// 500 nodes: 100 moving tiles, each with a lip, a face, an icon and a number.
void interfaceFrame(benchmark::State& state) {
    TestPlatform platform;
    Window window({.offscreen = true});
    Engine world(platform);
    Camera::addMain(world.root());
    Node& canvas = Canvas::addTo(world.root(), "Canvas");
    for (int i = 0; i < 100; ++i) {
        Node& tile = canvas.addChild("tile", (Vec2(i % 10, i / 10) - 4.5f) * 104.f, {96, 96});
        tile.addChild("lip", {0, -6}, {96, 96}).add<Image>(Color::hex(0xc24b35)).rounded(18);
        tile.addChild("face").stretch().add<Image>(Color::hex(0xf0694f)).rounded(18);
        tile.addChild("icon", {0, 20}, {40, 40}).add<Image>("icon/star");
        tile.addChild("number", {0, -22}).add<Text>(std::to_string(i), 36);
        // The durations run from 0.5 s for tile 0 to 1.49 s for tile 99, so the tiles drift out of
        // step. The 180 warm-up frames of measureFrames last 3 s, enough for the slowest tile to
        // go there and back.
        tween::scale(tile, 0.8f, 0.5f + 0.01f * static_cast<float>(i)).loop(Tween::Loop::PingPong);
    }
    measureFrames(state, window, [&] { world.step(1.f / 60); });
}
BENCHMARK(interfaceFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spellbough
