/*
 * Works out one uniform scale from the screen's shape and the camera's size, and applies it to the
 * node when the component starts.
 */
#include "toolkit/SetBackGroundFit.h"

#include "engine/Engine.h"

namespace spellbough {

float SetBackGroundFit::scaleFor(Vec2 screen, float cameraSize) {
    constexpr float artHalfHeight = 9.6f;
    constexpr float artAspect = referenceScreen.x / referenceScreen.y;
    // The first factor fits the height. A screen 1.5 times as wide in proportion as the art scales
    // it 1.5 times more; a narrower one adds nothing.
    return cameraSize / artHalfHeight * std::max(screen.x / screen.y / artAspect, 1.f);
}

void SetBackGroundFit::onStart() {
    node().setScale(scaleFor(engine().screenSize(), SizeCamera));
}

} // namespace spellbough
