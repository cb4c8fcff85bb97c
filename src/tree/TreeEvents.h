#pragma once

#include "engine/Engine.h"

namespace spellbough {

class LightAbsorber;

/// What trees tell the screen that they stand on. Connect with an owner, so the connection ends with the scene.
struct TreeEvents {
    /// A cut killed the tree and no regrowth is left.
    Signal<> onTreeDied;
    /// A swipe that cut something has ended.
    Signal<> addSlice;
    Signal<LightAbsorber&> addFlower;
    /// Once for each flower, when it freezes, withers or is destroyed.
    Signal<LightAbsorber&> removeFlower;
};

inline TreeEvents& treeEvents() {
    return engine().shared<TreeEvents>();
}

} // namespace spellbough
