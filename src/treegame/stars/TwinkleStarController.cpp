/*
 * Compares the node's height with a ceiling under the camera's top edge in each late update, and
 * pins the picture there while the node is above it. Padding and scale grow with the zoom: at
 * twice the first camera size both double.
 */
#include "treegame/stars/TwinkleStarController.h"

#include "engine/render/Camera.h"

namespace spellbough {

void TwinkleStarController::onCreate() {
    standardStarScale = star().scale();
    standardCameraSize = Camera::main()->orthographicSize;
    anim().setBool("WorldSpace", true);
}

void TwinkleStarController::onLateUpdate(float /*dt*/) {
    const Camera& camera = *Camera::main();
    const float zoom = camera.orthographicSize / standardCameraSize;
    const float ceiling = camera.visibleWorld().max.y - zoom * starPaddingTop;
    const bool inView = node().worldPosition().y <= ceiling;
    if (!inView) star().setWorldPosition({star().worldPosition().x, ceiling}).setScale(standardStarScale * zoom);

    // Only a change goes on from here, so the picture returns to its node once.
    if (std::exchange(isOnWorldSpace, inView) == inView) return;
    if (inView) star().setPosition({0, 0}).setScale(standardStarScale);
    anim().setBool("WorldSpace", inView);
}

} // namespace spellbough
