#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Removes its node once it has fallen, or flown, well out of sight.
class ObjectGroundDestroyer : public Component {
    static constexpr float lowest = -7;
    static constexpr float highest = 70;

    void onStart() override {
        repeat("checkDestroy", 0, 1, [this] {
            const float y = node().worldPosition().y;
            if (y < lowest || y > highest) node().destroy();
        });
    }
};

} // namespace spellbough
