/*
 * Hit-tests the node's collider in world space, and once a finger is claimed, moves the node to
 * that finger's world position on each drag callback.
 */
#include "toolkit/SingleObjectDrag.h"

#include "engine/render/Camera.h"

namespace spellbough {

bool SingleObjectDrag::isMatch(Vec2 screenPosition) {
    const Camera* camera = Camera::main();
    return camera && colliders && colliders->overlapPoint(camera->screenToWorld(screenPosition));
}

void SingleObjectDrag::onCreate() {
    SubMultipleTouchController::onCreate();
    colliders = node().get<Collider>();
    registerNewTouch = [this](MultipleTouchController::Touch& finger) {
        // Does nothing when called, but has to be set: an empty onTouchStart would count as
        // refusing the finger.
        finger.onTouchStart = [](Vec2) {};
        finger.onDragging = [this](Vec2 position) { follow(position); };
    };
}

void SingleObjectDrag::follow(Vec2 screenPosition) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    node().setWorldPosition(camera->screenToWorld(screenPosition));
    // Takes the node's whole world depth off its local one, so that depth inherited from its
    // parents is offset as well.
    node().z -= node().worldZ();
}

} // namespace spellbough
