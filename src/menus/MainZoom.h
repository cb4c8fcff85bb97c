#pragma once

#include "engine/anim/Ease.h"
#include "engine/render/Camera.h"

namespace spellbough {

/// Looks after the menu's camera around the main screen's opening, and holds that opening back a moment on the first
/// visit since launch.
class MainZoom : public Component {
public:
    /// Puts the camera at the rest view; with `isRunMAin` the main screen then opens. Works while disabled too.
    void CancelAnimation(bool isRunMAin);
    /// Opens the main screen after a short wait.
    void RunAnimation();

    Handle<Camera> cameraMain;
    /// The rest view's orthographic size and height.
    float EndZoomsize = Camera::standardSize;
    float MaxYCam = 0;
    /// Where a zoom to the rest view would start and how it would move. The menu cuts to that view and reads none.
    float timeCameraZoom = 5;
    float timeDelay = 1;
    float StartZoomsize = Camera::standardSize;
    float MinYCam = 0;
    Ease typetween = Ease::Linear;
    bool isRunning = true; ///< The delayed opening has yet to start.

private:
    void onEnable() override;
    void onUpdate(float dt) override;
    Sequence DelayShowAmimation();
};

} // namespace spellbough
