#pragma once

#include "engine/render/Art.h"
#include "engine/scene/Node.h"

namespace spellbough {

/// A species' leaves. The picture is white with its stalk at the bottom, and each leaf takes one of the colours.
struct LeafLook {
    Art art;
    /// The range of lengths, in world units.
    Vec2 length{0};
    std::vector<Color> colors;
};

struct FlowerLook {
    Art art;
    /// The range of diameters, in world units.
    Vec2 size{0};
    /// Of the petals as they fall.
    Color petalColor;
    float liveTimeWithoutLight = 1;
};

/// A leaf that unfolds, and drops once its bough has grown to a height within `shedHeight`.
Template leafTemplate(const LeafLook& look, Vec2 shedHeight);
Template flowerTemplate(const FlowerLook& look);

} // namespace spellbough
