/*
 * Strokes the line first, then lays a disc as wide as the line over both end points to round them.
 */
#include "engine/render/Polyline.h"

#include "engine/render/Painter.h"

namespace spellbough {

void Polyline::paint(Painter& painter) {
    if (points.size() < 2 || width <= 0) return;
    painter.stroke(
        points, width, [](float) { return 1.f; }, color);
    for (const Vec2 end : {points.front(), points.back()})
        painter.shape(Rect::around(end, Vec2(width)), {width}, {color});
}

} // namespace spellbough
