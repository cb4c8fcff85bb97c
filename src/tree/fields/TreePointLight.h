#pragma once

#include "tree/fields/TreeLight.h"

namespace spellbough {

/// A light that shines outward from a point, at full weight within the minimum radius and gone at the maximum.
/// With a negative weight, boughs grow away from it.
class TreePointLight : public TreeLight {
public:
    Vec2 lightPosition{0};
    float lightWeight = 1;
    float minimumRadius = 0;
    float maximumRadius = 0;
    /// Above 1 the light holds its strength for longer.
    float distancePow = 1;

    Vec2 affectToPoint(Vec2 point) const override;
};

/// A point light that follows its node.
class TreePointLightBehaviour : public TreePointLight {
    void onStart() override;
    void onUpdate(float dt) override;

    Vec2 lastPosition{0};
};

} // namespace spellbough
