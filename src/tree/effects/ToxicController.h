#pragma once

#include "tree/effects/TreeToxic.h"

namespace spellbough {

/// Poisons every tile that grows into the area of its node's collider.
class ToxicController : public Component {
public:
    void checkOverlap();

    /// Length of bough a second.
    float spreadSpeed = 1;
    float colorFadeTime = 0.5f;
    Color color;

private:
    void onStart() override;
    void onUpdate(float dt) override { toxic->Update(dt); }

    std::optional<TreeToxic> toxic;
};

} // namespace spellbough
