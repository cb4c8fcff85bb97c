#include "toolkit/FuncMath.h"

namespace spellbough::FuncMath {

namespace {

bool rangesOverlap(float a1, float a2, float b1, float b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

} // namespace

float FromToAngleClockwise(Vec2 from, Vec2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    // atan2 would read a negative zero as a half turn.
    if (cross == 0 && dot == 0) return 0;
    const float angle = -glm::degrees(std::atan2(cross, dot));
    return std::abs(angle) >= 180 ? -180 : angle;
}

float VectorToUpAngle(Vec2 v) {
    return FromToAngleClockwise({0, 1}, v);
}

float getAngleOffsetClockwise(float fromAngle, float toAngle) {
    const float offset = std::fmod(toAngle - fromAngle, 360.f);
    if (offset > 180) return offset - 360;
    if (offset < -180) return offset + 360;
    return offset;
}

Vec2 intersec(Vec2 line1startPoint, Vec2 line1endPoint, Vec2 line2startPoint, Vec2 line2endPoint) {
    // Each line as a x + b y = c.
    const float a1 = line1endPoint.y - line1startPoint.y;
    const float b1 = line1startPoint.x - line1endPoint.x;
    const float c1 = a1 * line1startPoint.x + b1 * line1startPoint.y;
    const float a2 = line2endPoint.y - line2startPoint.y;
    const float b2 = line2startPoint.x - line2endPoint.x;
    const float c2 = a2 * line2startPoint.x + b2 * line2startPoint.y;
    const float determinant = a1 * b2 - a2 * b1;
    if (determinant == 0) return noPoint;
    return {(b2 * c1 - b1 * c2) / determinant, (a1 * c2 - a2 * c1) / determinant};
}

Vec2 intersecInside(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    if (!rangesOverlap(p1.x, p2.x, p3.x, p4.x) || !rangesOverlap(p1.y, p2.y, p3.y, p4.y)) return noPoint;
    const Vec2 a = p2 - p1;
    const Vec2 b = p3 - p4;
    const Vec2 c = p1 - p3;
    const float whole = a.y * b.x - a.x * b.y;
    const float alongFirst = c.x * b.y - c.y * b.x;
    const float alongSecond = a.x * c.y - a.y * c.x;
    if (whole == 0 || !isBeetween(alongFirst, 0, whole) || !isBeetween(alongSecond, 0, whole)) return noPoint;
    return p1 + a * alongFirst / whole;
}

} // namespace spellbough::FuncMath
