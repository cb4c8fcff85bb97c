#pragma once

#include "engine/render/Camera.h"

namespace spellbough {

/// Fits a canvas to the screen.
struct CanvasScaler {
    Vec2 referenceResolution{1080, 1920};
    /// 0 matches the reference's width and 1 its height. Unset, the whole reference always fits.
    std::optional<float> match;
};

/// The root of an interface. It keeps its node over its camera's view, as large as the screen in canvas units, so
/// every node below it has a world position too. Its place in the drawing order is the node's `sortingOrder`.
class Canvas : public Component {
public:
    enum class Mode {
        Camera,
        /// Drawn after all cameras, through a standard view of its own.
        Overlay,
    };

    /// Adds a canvas seen through the main camera, already at its full size.
    static Node& addTo(Node& parent, std::string name, int sortingOrder = 0, Mode mode = Mode::Camera);

    Mode mode = Mode::Camera;
    /// The main camera when empty.
    Handle<Camera> camera;
    CanvasScaler scaler;
    /// Whether anything on this canvas can be pressed.
    bool receivesPointer = true;

    /// Null for an overlay, and in a scene without a camera.
    Camera* viewingCamera() const;
    /// Virtual pixels to a canvas unit.
    float scaleFactor() const;
    /// Places the node now. This also happens at the end of every frame.
    void fit();
    static void fitAll();

private:
    void onCreate() override;
};

} // namespace spellbough
