/*
 * Sets the first CameraDragZoom's clamp area once at the start, from two child positions.
 */
#include "toolkit/CameraClamp.h"

#include "engine/Engine.h"
#include "toolkit/CameraDragZoom.h"

namespace spellbough {

void CameraClamp::onStart() {
    const auto zooms = engine().findAll<CameraDragZoom>();
    if (zooms.empty()) return;
    const Vec2 first = node().child(0).worldPosition();
    const Vec2 second = node().child(1).worldPosition();
    // Works for any two opposite corners: (3, -1) and (-2, 4) give (-2, -1) to (3, 4).
    zooms.front()->clampArea = {glm::min(first, second), glm::max(first, second)};
}

} // namespace spellbough
