/*
 * Adds up the lights at a point as vectors, skipping handles that have gone empty; equal and
 * opposite lights cancel out. One overload counts a single ID.
 */
#include "tree/fields/TreeLight.h"

namespace spellbough {

Vec2 TreeLight::lightsAffectToPoint(Vec2 point, Lights lights) {
    Vec2 sum{0};
    for (const auto& light : lights) {
        if (light) sum += light->affectToPoint(point);
    }
    return sum;
}

Vec2 TreeLight::lightsAffectToPoint(Vec2 point, Lights lights, int acceptedID) {
    Vec2 sum{0};
    for (const auto& light : lights) {
        if (light && light->ID == acceptedID) sum += light->affectToPoint(point);
    }
    return sum;
}

} // namespace spellbough
