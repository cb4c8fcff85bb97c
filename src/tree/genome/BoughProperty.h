#pragma once

#include "tree/genome/Attachments.h"
#include "tree/genome/BoughTileProperty.h"
#include "tree/genome/GrowthParameter.h"

namespace spellbough {

/// The six records of a genome. Each bough works on a scaled copy of its own.
struct BoughPropertyContainer {
    BoughAngleParameter angleProperty;
    BoughTileSwayingParameter swayProperty;
    GrowthParameter growthProperty;
    ScionGenerateParameter scionProperty;
    LeafGenerateParameter leafProperty;
    LightAbsorbGenerateParameter lightAbsorbProperty;

    /// A copy that grows sqrt(scale / scaleRatio) times as fast and whose children are `scale` times as large.
    BoughPropertyContainer scale(float scale, float scaleRatio) const;
};

/// One kind of bough as the designer wrote it: a trunk, a limb, a twig. Never changed while the game runs.
struct BoughPropertyBehavior {
    std::string name;
    BoughPropertyContainer container;
};

/// A bough's view of its genome, together with the values that it drew for itself.
struct BoughProperty {
    explicit BoughProperty(const BoughPropertyContainer& container);

    const BoughAngleParameter& angleProperty;
    /// The sways that the bough makes as it grows.
    const BoughTileSwayingParameter& swayingPatameter;
    const ScionGenerateParameter& scionGenerateParameter;
    const LeafGenerateParameter& leafGenerateParameter;
    const LightAbsorbGenerateParameter& lightAbsorbGenerateParameter;
    const GrowthParameter& growthParameter;
    const GrowthVariables growthVariables;
};

} // namespace spellbough
