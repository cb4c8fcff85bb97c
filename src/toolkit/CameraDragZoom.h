#pragma once

#include "engine/render/Camera.h"
#include "toolkit/MultipleTouchBehaviour.h"

namespace spellbough {

/// Zooms and pans the camera on its node with two fingers, within a range of sizes and an area of the world.
class CameraDragZoom : public MultipleTouchLateUpdateBehaviour {
public:
    float minCameraSize = 2;
    float maxCameraSize = 20;
    Rect clampArea{Vec2(-100), Vec2(100)};
    Handle<Camera> camera;
    /// The fingers that are down, oldest first.
    std::vector<MultipleTouchController::Touch*> touchs;

    /// Sizes and moves the camera so that what lay under two fingers follows them, wholly at a `percentage` of 1.
    void setCameraFitScreenPosition(Camera& target, Vec2 currentPosition1, Vec2 currentPosition2, Vec2 toPosition1,
                                    Vec2 toPosition2, float percentage) const;

private:
    void onStart() override;
    void claim(MultipleTouchController::Touch& finger);
    void pinch(const MultipleTouchController::Touch& finger, Vec2 position);
    float zoomedSize(float size, float currentDistance, float toDistance, float percentage) const;
    void pushIntoArea(Camera& target) const;
};

} // namespace spellbough
