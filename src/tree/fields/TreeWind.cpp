/*
 * Adds up the winds at a point, skipping empty handles; opposite winds cancel out.
 */
#include "tree/fields/TreeWind.h"

namespace spellbough {

Vec2 TreeWind::windsAffectToPoint(Vec2 point, Winds winds) {
    Vec2 sum{0};
    for (const auto& wind : winds) {
        if (wind) sum += wind->affectToPoint(point);
    }
    return sum;
}

} // namespace spellbough
