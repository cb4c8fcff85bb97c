#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace spellbough {

class TreeWind;
using Winds = std::span<const Handle<TreeWind>>;

/// An invisible wind that sways boughs and carries petals, once a RegisterAsWind has announced it.
class TreeWind : public Component {
public:
    float windWeight = 0;

    /// The push at a world point.
    virtual Vec2 affectToPoint(Vec2 point) const = 0;

    static Vec2 windsAffectToPoint(Vec2 point, Winds winds);
};

} // namespace spellbough
