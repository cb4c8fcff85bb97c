#pragma once

#include "engine/Math.h"

#include <limits>

/// Signs, intervals, angles and crossings. Angles are degrees clockwise from up: 0 is up, 90 right, -180 down.
namespace spellbough::FuncMath {

/// What the crossing functions answer when there is no crossing.
constexpr Vec2 noPoint{std::numeric_limits<float>::quiet_NaN()};
inline bool isPoint(Vec2 point) {
    return !std::isnan(point.x);
}

/// "Take the sign": 1 from zero upward, otherwise -1.
constexpr int laydau(float x) {
    return x >= 0 ? 1 : -1;
}
/// Whether `value` lies between the two bounds, both included and in either order.
constexpr bool isBeetween(float value, float a, float b) {
    return (value <= a && value >= b) || (value <= b && value >= a);
}

/// Counterclockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
    return rotated(v, degrees);
}
inline Vec2 RotateClockwise(Vec2 v, float degrees) {
    return rotated(v, -degrees);
}

/// The turn from one direction to another, in [-180, 180); 0 when either has no length.
float FromToAngleClockwise(Vec2 from, Vec2 to);
float VectorToUpAngle(Vec2 v);
/// `toAngle - fromAngle`, brought into [-180, 180].
float getAngleOffsetClockwise(float fromAngle, float toAngle);

/// Where two infinite lines cross.
Vec2 intersec(Vec2 line1startPoint, Vec2 line1endPoint, Vec2 line2startPoint, Vec2 line2endPoint);
/// Where the segments p1-p2 and p3-p4 cross, ends included. Parallel segments never do.
Vec2 intersecInside(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

} // namespace spellbough::FuncMath
