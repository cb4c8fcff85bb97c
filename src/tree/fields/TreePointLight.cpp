#include "tree/fields/TreePointLight.h"

#include "tree/fields/Beam.h"

namespace spellbough {

Vec2 TreePointLight::affectToPoint(Vec2 point) const {
    const Vec2 outward = point - lightPosition;
    const float distance = glm::length(outward);
    if (distance == 0) return Vec2(0);
    const float lost = falloff(distance, minimumRadius, maximumRadius);
    // Within the minimum radius the light keeps its full weight, whatever the power of its falloff.
    const float kept = 1 - (distancePow == 1 || lost == 0 ? lost : std::pow(lost, distancePow));
    return outward / distance * lightWeight * kept;
}

void TreePointLightBehaviour::onStart() {
    lightPosition = lastPosition = node().worldPosition();
}

void TreePointLightBehaviour::onUpdate(float /*dt*/) {
    if (node().worldPosition() != lastPosition) onStart();
}

} // namespace spellbough
