#pragma once

#include "engine/render/Camera.h"

namespace spellbough {

/// Keeps the four markers of the CameraTreeController in its camera's view. It glides in and out about the bottom
/// marker, which stays at one place on the screen. Every gift and the seed that are still to be taken stay whole on
/// the screen, below the display's top pieces.
/// The camera's size is its alone: a size set by anyone else is gone before the frame is drawn.
class TreeFraming : public Component {
public:
    /// The shares of the screen's height that belong to the display, below the bottom marker and above the top one.
    float footroom = 0;
    float headroom = 0;
    /// The share of the screen's height above the gifts and the seed: the counters, the tree picker and the slicing
    /// hint, which would hide what the player aims for.
    float prizeHeadroom = 0;
    /// World units between a gift or the seed and the side of the screen.
    float prizeEdge = 0.15f;
    /// World units of sky around the markers, in which the nearest gifts show.
    Vec2 margin{0.7f, 1.2f};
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
    /// The least size that shows every prize still hanging whole.
    float prizesSize(Vec2 foot) const;
    void show() const;

    float size = Camera::standardSize;
    /// Runs ahead of `size`, which so starts and stops gently.
    float leadingSize = Camera::standardSize;
};

} // namespace spellbough
