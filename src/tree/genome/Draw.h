#pragma once

#include "engine/Engine.h"
#include "engine/platform/Random.h"

namespace spellbough {

/// A uniform draw between the two ends of a range, which may come in either order.
inline float draw(Vec2 range) {
    return engine().random().range(range.x, range.y);
}

/// A random place in a list that is not empty.
template <class List>
std::size_t drawIndex(const List& list) {
    return static_cast<std::size_t>(engine().random().range(0, static_cast<int>(list.size())));
}

} // namespace spellbough
