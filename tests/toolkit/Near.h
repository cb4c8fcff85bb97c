/*
 * Compares two points by their distance, so that small rounding errors pass, and prints both
 * points on failure.
 */
#pragma once

#include "engine/Math.h"

#include <gtest/gtest.h>

namespace spellbough {

inline testing::AssertionResult near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    // A NaN in either point makes this comparison false, so it counts as a mismatch.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

} // namespace spellbough
