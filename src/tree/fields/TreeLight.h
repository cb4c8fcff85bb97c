#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace spellbough {

class TreeLight;
using Lights = std::span<const Handle<TreeLight>>;

/// An invisible light that boughs bend toward and flowers live on. A RegisterAs... component gives it its purpose.
class TreeLight : public Component {
public:
    /// Flowers live on the lights of their own ID.
    int ID = 0;

    /// The way the light travels at a world point; the length is its strength.
    virtual Vec2 affectToPoint(Vec2 point) const = 0;

    static Vec2 lightsAffectToPoint(Vec2 point, Lights lights);
    static Vec2 lightsAffectToPoint(Vec2 point, Lights lights, int acceptedID);
};

} // namespace spellbough
