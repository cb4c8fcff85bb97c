/*
 * Copies a genome record by record at a new scale, and gives a bough its view of one.
 */
#include "tree/genome/BoughProperty.h"

namespace spellbough {

BoughPropertyContainer BoughPropertyContainer::scale(float scale, float scaleRatio) const {
    return {angleProperty.scale(scale), swayProperty.scale(scale), growthProperty.scale(scale, scaleRatio),
            scionProperty.scale(scale), leafProperty.scale(scale), lightAbsorbProperty.scale(scale)};
}

// Keeps references into the container, which must outlive it. growthVariables draws from
// growthParameter, so that member must be declared first.
BoughProperty::BoughProperty(const BoughPropertyContainer& container)
    : angleProperty(container.angleProperty), swayingPatameter(container.swayProperty),
      scionGenerateParameter(container.scionProperty), leafGenerateParameter(container.leafProperty),
      lightAbsorbGenerateParameter(container.lightAbsorbProperty), growthParameter(container.growthProperty),
      growthVariables(growthParameter) {}

} // namespace spellbough
