/*
 * Gives the light at a point from a cached line, which the node-following class rebuilds when its
 * node moves.
 */
#include "tree/fields/TreeDirectionalLight.h"

namespace spellbough {

Vec2 TreeDirectionalLight::affectToPoint(Vec2 point) const {
    if (!beam_) UpdateParameter();
    return beam_->at(point, minimumLightRadius, maximumLightRadius) * lightWeight;
}

void TreeDirectionalLightBehaviour::onStart() {
    lightCenter = lastPosition = node().worldPosition();
    lightVector = rotated(lightVector, node().worldRotation());
    UpdateParameter();
}

void TreeDirectionalLightBehaviour::onUpdate(float /*dt*/) {
    if (node().worldPosition() == lastPosition) return;
    lightCenter = lastPosition = node().worldPosition();
    // The vector already holds an earlier rotation, so only its length is kept; turning it again
    // would add the rotations up.
    lightVector = rotated({glm::length(lightVector), 0}, node().worldRotation());
    UpdateParameter();
}

} // namespace spellbough
