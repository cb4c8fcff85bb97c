#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Scales a 9:16 background of the world, 19.2 units high, once so that it covers the camera's view.
class SetBackGroundFit : public Component {
public:
    /// The camera's orthographic size.
    float SizeCamera = 5;

    static float scaleFor(Vec2 screen, float cameraSize);

private:
    void onStart() override;
};

} // namespace spellbough
