/*
 * Creates an absorber under a parent; the template must provide a LightAbsorber component.
 */
#include "tree/foliage/LightAbsorber.h"

namespace spellbough {

LightAbsorber& LightAbsorber::clone(const Template& recipe, Node& parent) {
    return *Handle<LightAbsorber>(instantiate(recipe, parent).get<LightAbsorber>());
}

} // namespace spellbough
