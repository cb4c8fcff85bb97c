#pragma once

#include "engine/render/Camera.h"

namespace spellbough {

/// Keeps the four markers of the CameraTreeController in its camera's view. It glides in and out about the bottom
/// marker, which stays at one place on the screen. It also shows the gifts during the hub's introduction, and the
/// seed once the tree has come near it.
/// The camera's size is its alone: a size set by anyone else is gone before the frame is drawn.
class TreeFraming : public Component {
public:
    /// The shares of the screen's height that belong to the display, below the bottom marker and above the top one.
    float footroom = 0;
    float headroom = 0;
    /// World units of sky around the markers, in which the nearest gifts show.
    Vec2 margin{0.7f, 1.2f};
    /// How far above the treetop a seed is brought into view.
    float seedInSight = 3;
    /// The view of a full-grown tree, and the share of the way to it that a smaller tree's view keeps as empty sky.
    /// Were each tree fitted to the screen, a level-up would not show.
    float grownSize = 6.2f;
    float skyKept = 0.45f;
    /// The view covers most of its way to a new size in about this long.
    float glideSeconds = 1.2f;

private:
    void onStart() override;
    void onLateUpdate(float dt) override;
    float wantedSize() const;
    void show() const;

    float size = Camera::standardSize;
    /// Runs ahead of `size`, which so starts and stops gently.
    float leadingSize = Camera::standardSize;
};

} // namespace spellbough
