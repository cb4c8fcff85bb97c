/*
 * Three markers follow the farthest points reported so far, and one moves only when a point passes
 * its stored extreme.
 */
#include "tree/CameraTreeController.h"

namespace spellbough {

namespace {

void place(const Handle<Node>& marker, Vec2 point) {
    if (marker) marker->setWorldPosition(point);
}

} // namespace

void CameraTreeController::onCreate() {
    if (!instance) instance = this;
}

void CameraTreeController::include(Vec2 point) {
    if (point.y > yTop) {
        yTop = point.y;
        place(tagetTop, point);
    }
    if (point.x > Xright) {
        Xright = point.x;
        place(tagetRight, point);
    }
    if (point.x < XLeft) {
        XLeft = point.x;
        place(tagetLeft, point);
    }
}

void CameraTreeController::reset(float top) {
    yTop = top;
    // Both sides restart at 0, so after a default reset the point (2, 5) moves the right and top
    // markers but not the left.
    Xright = XLeft = 0;
    place(tagetTop, {0, top});
    place(tagetRight, {0, 0});
    place(tagetLeft, {0, 0});
}

} // namespace spellbough
