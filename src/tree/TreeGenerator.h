#pragma once

#include "tree/Tree.h"

namespace spellbough {

/// Plants a tree on its own node and gives it its mass budget. It holds one tree at a time, and plants the first when
/// it first runs.
class TreeGenerator : public Component {
public:
    /// Replaces the tree. The new one has no trunk until it first runs.
    void generateTree(float xPosition, float startAngle, float loopAngle);
    /// Also brings the camera markers back to the origin.
    void removeTree();

    /// A template whose root carries a Tree.
    Template treePrefabs;
    Handle<Tree> currentTree;
    /// After the budget is set, so a listener may set another.
    Signal<> onSpawnNewTree;

private:
    void onStart() override;
};

} // namespace spellbough
