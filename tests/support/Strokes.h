#pragma once

#include "engine/Math.h"

#include <vector>

namespace spellbough {

/// A finger through the points, seen after every one of `moves` even moves to each.
inline std::vector<Vec2> movesLandingOnEach(const std::vector<Vec2>& points, int moves) {
    std::vector<Vec2> path{points.front()};
    for (std::size_t k = 1; k < points.size(); ++k) {
        for (int move = 1; move <= moves; ++move)
            path.push_back(glm::mix(points[k - 1], points[k], static_cast<float>(move) / static_cast<float>(moves)));
    }
    return path;
}

/// A finger that goes through the points at an even pace, seen every `stride` along its way, the first time after
/// `phase` of a stride; it stops on the last point.
inline std::vector<Vec2> steadyStroke(const std::vector<Vec2>& points, float stride, float phase) {
    std::vector<Vec2> path{points.front()};
    float along = phase * stride;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const float length = glm::distance(points[k - 1], points[k]);
        for (; along < length; along += stride) path.push_back(glm::mix(points[k - 1], points[k], along / length));
        along -= length;
    }
    path.push_back(points.back());
    return path;
}

} // namespace spellbough
