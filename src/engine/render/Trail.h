#pragma once

#include "engine/render/Graphic.h"

namespace spellbough {

/// A streak, pointed at both ends, along the path that its node took through the world.
class Trail : public Graphic {
public:
    /// Seconds that a point of the path lasts.
    float lifetime = 0.25f;
    /// In world units, at its widest.
    float width = 0.12f;
    bool emitting = true;

    void clear();
    void paint(Painter& painter) override;

private:
    void onLateUpdate(float dt) override;
    void onDisable() override { clear(); }

    std::vector<Vec2> points_;
    std::vector<double> times_;
};

} // namespace spellbough
