#pragma once

namespace spellbough {

class Engine;
class Window;

/// Runs the engine in the window, at its target frame rate, until the player closes it. While the window is minimised
/// the game goes on but nothing is drawn.
void runFrameLoop(Engine& world, Window& window);

} // namespace spellbough
