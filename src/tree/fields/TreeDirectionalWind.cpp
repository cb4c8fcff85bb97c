/*
 * Gives the wind's push at a point from a cached line and the current weight.
 */
#include "tree/fields/TreeDirectionalWind.h"

namespace spellbough {

Vec2 TreeDirectionalWind::affectToPoint(Vec2 point) const {
    if (!beam_) UpdateParameter();
    return beam_->at(point, minimumRadius, maximumRadius) * windWeight;
}

} // namespace spellbough
