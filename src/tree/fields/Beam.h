#pragma once

#include "engine/Math.h"

namespace spellbough {

/// How far `distance` lies into a falloff band: 0 up to `inner`, 1 beyond `outer`. The band may have no width.
inline float falloff(float distance, float inner, float outer) {
    if (distance > outer) return 1;
    return distance <= inner ? 0 : (distance - inner) / (outer - inner);
}

/// The endless line along which a directional light or wind is strongest.
class Beam {
public:
    Beam(Vec2 center, Vec2 vector) : center_(center), direction_(vector == Vec2(0) ? vector : glm::normalize(vector)) {}

    /// The beam's direction, shortened by the point's distance from the line.
    Vec2 at(Vec2 point, float minimumRadius, float maximumRadius) const {
        const Vec2 offset = point - center_;
        const float distance = std::abs(offset.x * direction_.y - offset.y * direction_.x);
        return direction_ * (1 - falloff(distance, minimumRadius, maximumRadius));
    }

private:
    Vec2 center_;
    Vec2 direction_;
};

} // namespace spellbough
