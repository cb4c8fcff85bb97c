#pragma once

#include "tree/fields/Beam.h"
#include "tree/fields/TreeLight.h"

namespace spellbough {

/// A shaft of light along an endless line, at full weight within the minimum radius of it and gone at the maximum.
class TreeDirectionalLight : public TreeLight {
public:
    Vec2 lightCenter{0};
    Vec2 lightVector{0, -1};
    float lightWeight = 1;
    float minimumLightRadius = 0;
    float maximumLightRadius = 0;

    Vec2 affectToPoint(Vec2 point) const override;
    /// The line is worked out at the first query; this takes up a later change of centre or vector.
    void UpdateParameter() const { beam_.emplace(lightCenter, lightVector); }

private:
    mutable std::optional<Beam> beam_;
};

/// A shaft of light that follows its node. Once moved, it runs along the node's x axis.
class TreeDirectionalLightBehaviour : public TreeDirectionalLight {
    void onStart() override;
    void onUpdate(float dt) override;

    Vec2 lastPosition{0};
};

} // namespace spellbough
