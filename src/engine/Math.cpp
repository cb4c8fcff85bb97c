/*
 * Inverts placements, bounds transformed rectangles and reads colours from text.
 */
#include "engine/Math.h"

#include <charconv>
#include <fmt/core.h>
#include <stdexcept>

namespace spellbough {

Affine Affine::inverse() const {
    const float area = determinant();
    // Besides zero, this turns away subnormal, infinite and NaN determinants.
    if (!std::isnormal(area)) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine undone{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area};
    // Needs the inverted axes first, since it carries the old origin through them to land on zero.
    undone.origin = -undone.direction(origin);
    return undone;
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    return Rect::around((*this)(rect.center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Color Color::parse(std::string_view text) {
    if ((text.size() == 7 || text.size() == 9) && text.front() == '#') {
        std::uint32_t value = 0;
        const char* end = text.data() + text.size();
        if (std::from_chars(text.data() + 1, end, value, 16).ptr == end) {
            // With nine characters the lowest byte is alpha: "#ff000080" gives red at 128 / 255.
            return text.size() == 7 ? hex(value) : hex(value >> 8U, static_cast<float>(value & 0xffU) / 255);
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour such as #f0694f", text));
}

} // namespace spellbough
