/*
 * Compares the screen's shape with the reference on creation, and gives the result to the canvas
 * scaler and the board.
 */
#include "ingame/SetCanvasIngame.h"

#include "board/BoardLinks.h"
#include "engine/Engine.h"

namespace spellbough {

void SetCanvasIngame::onCreate() {
    if (!instance) instance = this;
    const Vec2 screen = engine().screenSize();
    // Cross-multiplying avoids a division: 1080x2400 against 9:16 gives 1080*16 - 2400*9 = -4320,
    // a long canvas.
    const float excessWidth = screen.x * referenceScreen.y - screen.y * referenceScreen.x;
    if (excessWidth == 0) return;
    isLongCanvas = excessWidth < 0;
    canvas->scaler.match = isLongCanvas ? 0.f : 1.f;
    BoardLinks::instance->isLongCanvas = isLongCanvas;
}

} // namespace spellbough
