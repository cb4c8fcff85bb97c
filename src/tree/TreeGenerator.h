#pragma once

#include "tree/Tree.h"

#include <optional>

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
    /// The budget of the player's tree that this generator first planted, and which tree of the record that was.
    struct Planting {
        int tree;
        float budget;
    };

    void onStart() override;
    float budgetForNewTree();

    std::optional<Planting> firstPlanting;
};

} // namespace spellbough
