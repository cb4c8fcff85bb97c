#pragma once

#include "engine/Math.h"
#include "engine/platform/Json.h"

namespace spellbough {

/// A point or a range, written as a list of two numbers.
inline Vec2 readPair(const JsonReader& list, float min = -1e6f, float max = 1e6f) {
    const auto ends = list.items(2);
    return {ends[0].number(min, max), ends[1].number(min, max)};
}

/// A colour written as "#rrggbb".
inline Color readColor(const JsonReader& text) {
    try {
        return Color::parse(text.text());
    } catch (const std::invalid_argument&) {
        text.fail("must be a colour such as #f0694f");
    }
}

} // namespace spellbough
