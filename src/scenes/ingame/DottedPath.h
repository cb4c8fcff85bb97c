#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace spellbough {

/// A dotted line through three tiles of the wheel, laid afresh each time its node becomes active.
class DottedPath : public Component {
public:
    DottedPath(std::array<int, 3> tileIndices, Color dotColor) : tiles(tileIndices), color(dotColor) {}

private:
    void onEnable() override;
    Vec2 tilePosition(int index) const;
    void addDots(Vec2 from, Vec2 to);

    std::array<int, 3> tiles;
    Color color;
};

} // namespace spellbough
