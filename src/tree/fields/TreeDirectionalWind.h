#pragma once

#include "tree/fields/Beam.h"
#include "tree/fields/TreeWind.h"

namespace spellbough {

/// A wind along an endless line, at full weight within the minimum radius of it and gone at the maximum.
class TreeDirectionalWind : public TreeWind {
public:
    Vec2 windCenter{0};
    Vec2 windVector{1, 0};
    float minimumRadius = 0;
    float maximumRadius = 0;

    Vec2 affectToPoint(Vec2 point) const override;
    /// The line is worked out at the first query; this takes up a later change of centre or vector.
    void UpdateParameter() const { beam_.emplace(windCenter, windVector); }

private:
    mutable std::optional<Beam> beam_;
};

} // namespace spellbough
