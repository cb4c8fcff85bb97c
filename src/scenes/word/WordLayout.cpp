/*
 * Computes every position of the word scene from the canvas size, and creates the scene's layers.
 * The column is stacked from the bottom up: the wheel fixes the strip, and the strip fixes the
 * lower edge of the grid. The side buttons follow the wheel's height, while the top rows hang from
 * the upper edge.
 */
#include "scenes/word/WordLayout.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "scenes/widgets/Layout.h"

namespace spellbough {

namespace {

/// The largest square between the word strip and the top buttons. A narrow one may reach up between the two buttons
/// of the second row; a wide one must stay below them.
Rect gridSquare(Vec2 canvasSize, float bottom) {
    const float top = canvasSize.y / 2;
    const auto square = [bottom](float ceiling, float widest) {
        return Rect::around({0, (ceiling + bottom) / 2}, Vec2(std::floor(std::min(widest, ceiling - bottom))));
    };
    // On a 1080 by 1920 canvas with `bottom` at 0, this square is 776 wide and the lower one 675,
    // so this one wins. With `bottom` at -200 the lower one reaches 875 and is taken.
    const Rect between = square(top - 172, canvasSize.x - 304);
    const Rect below = square(top - 285, canvasSize.x - 60);
    return below.size().x > between.size().x ? below : between;
}

} // namespace

WordLayout::WordLayout(Vec2 canvasSize) : size(canvasSize) {
    const Vec2 edge = size / 2.f;
    // Clamped, so a canvas smaller than the reference adds no negative shift.
    const Vec2 spare = glm::max(size - referenceScreen, Vec2(0));

    // For 100 units of spare height the wheel rises by 14 and the strip by 19.
    wheel = {0, -edge.y + widgets::bannerHeight + 34 + wheelDiameter / 2 + spare.y * 0.14f};
    strip = {0, wheel.y + wheelDiameter / 2 + 66 + spare.y * 0.05f};
    grid = gridSquare(size, strip.y + 62);

    const float firstRow = edge.y - 90;
    back = {-edge.x + 84, firstRow};
    settings = {-edge.x + 204, firstRow};
    caption = {0, firstRow};
    gold = {edge.x - 164, firstRow};
    knowledge = {back.x, firstRow - 124};
    dictionary = {-back.x, knowledge.y};

    // The widening stops at 516, once 400 units of width are spare.
    const float side = 436 + std::min(spare.x * 0.2f, 80.f);
    video = {-side, wheel.y + 374};
    shuffle = {-side, wheel.y + 232};
    piggy = {-side, wheel.y + 16};
    jar = {-side, wheel.y - 216};
    hintRandom = {side, shuffle.y};
    hintPick = {side, piggy.y};
    hintGreat = {side, wheel.y - 200};
}

WordLayers::WordLayers(Node& root)
    : canvas(Canvas::addTo(root, "Canvas")), layout(canvas.size()), board(widgets::layer(canvas, "board")),
      display(widgets::layer(canvas, "display")), effects(widgets::layer(canvas, "effects")),
      popups(widgets::layer(canvas, "popups")) {}

} // namespace spellbough
