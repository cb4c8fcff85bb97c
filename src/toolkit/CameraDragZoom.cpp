/*
 * Turns two-finger drags into camera zoom and movement. Each new touch is claimed and listed until
 * it ends; its drags go to pinch(), which pairs it with another finger. The camera is then
 * resized, shifted to keep the held point under the fingers, and pushed towards the allowed area.
 */
#include "toolkit/CameraDragZoom.h"

namespace spellbough {

namespace {

void shift(Camera& camera, Vec2 by) {
    camera.node().setWorldPosition(camera.node().worldPosition() + by);
}

} // namespace

void CameraDragZoom::onStart() {
    camera = node().get<Camera>();
    multiTouchController.registerNewTouch = [this](auto& finger) { claim(finger); };
}

void CameraDragZoom::claim(MultipleTouchController::Touch& finger) {
    // The list holds plain pointers, so a touch must stay in place until its end handler erases
    // it.
    touchs.push_back(&finger);
    finger.onTouchStart = [](Vec2) {};
    finger.onDragging = [this, &finger](Vec2 position) { pinch(finger, position); };
    finger.onTouchEnd = [this, &finger](Vec2) { std::erase(touchs, &finger); };
}

void CameraDragZoom::pinch(const MultipleTouchController::Touch& finger, Vec2 position) {
    if (touchs.size() < 2) return;
    // The partner is the oldest finger, or the second oldest when the oldest is the one moving.
    const Vec2 other = touchs[touchs[0] == &finger ? 1 : 0]->lastPosition;
    // A drag reports one finger, so the other has the same position before and after.
    setCameraFitScreenPosition(*camera, other, finger.lastPosition, other, position, 1);
}

void CameraDragZoom::setCameraFitScreenPosition(Camera& target, Vec2 currentPosition1, Vec2 currentPosition2,
                                                Vec2 toPosition1, Vec2 toPosition2, float percentage) const {
    // Taken before the size changes; the conversion in the shift below must use the new size.
    const Vec2 held = target.screenToWorld((currentPosition1 + currentPosition2) / 2.f);
    target.orthographicSize = zoomedSize(target.orthographicSize, glm::distance(currentPosition1, currentPosition2),
                                         glm::distance(toPosition1, toPosition2), percentage);
    shift(target, (held - target.screenToWorld((toPosition1 + toPosition2) / 2.f)) * percentage);
    pushIntoArea(target);
}

float CameraDragZoom::zoomedSize(float size, float currentDistance, float toDistance, float percentage) const {
    // Fingers at one point would mean dividing by zero, so the limits stand in for the result.
    if (currentDistance == 0) return toDistance == 0 ? size : minCameraSize;
    if (toDistance == 0) return maxCameraSize;
    // Spreading from 100 to 200 turns size 10 into 5 at a percentage of 1, and into about 6.67 at
    // 0.5.
    return glm::clamp(size / ((toDistance / currentDistance - 1) * percentage + 1), minCameraSize, maxCameraSize);
}

// One push to a step, so that a view larger than the area is not pushed both ways at once.
void CameraDragZoom::pushIntoArea(Camera& target) const {
    const Rect view = target.visibleWorld();
    // A view starting at -105 in an area starting at -100 gives 5 here, which moves the camera by
    // +5.
    const Vec2 under = glm::max(clampArea.min - view.min, 0.f);
    const Vec2 over = glm::max(view.max - clampArea.max, 0.f);
    shift(target, under != Vec2(0) ? under : -over);
}

} // namespace spellbough
