#pragma once

#include "tree/fields/TreeWind.h"

namespace spellbough {

/// Ties a wind's strength to a slider.
class WindSliderController : public Component {
public:
    /// The strength at the slider's two ends.
    Vec2 windRange{0, 1};
    Handle<TreeWind> wind;

    void updateWind(float normalizedRange) {
        if (wind) wind->windWeight = glm::mix(windRange.x, windRange.y, std::clamp(normalizedRange, 0.f, 1.f));
    }
};

} // namespace spellbough
