#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

namespace spellbough {

/// Everywhere in the game x runs right and y runs up.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float pi = 3.14159265f;

/// Turns `v` counterclockwise.
inline Vec2 rotated(Vec2 v, float degrees) {
    const float c = std::cos(glm::radians(degrees));
    const float s = std::sin(glm::radians(degrees));
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Rect&) const = default;
};

/// A placement in the plane: where the two axes point and where the origin lies.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {direction(inner.x), direction(inner.y), (*this)(inner.origin)};
    }
    float determinant() const { return x.x * y.y - x.y * y.x; }
    /// A placement scaled to nothing has no inverse; it answers with one that sends every point to zero.
    Affine inverse() const;
    Rect bounds(const Rect& rect) const;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// From "#rrggbb" or "#rrggbbaa"; throws std::invalid_argument for anything else.
    static Color parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace spellbough
