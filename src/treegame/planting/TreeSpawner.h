#pragma once

#include "treegame/planting/TreeSpawnGuideController.h"

namespace spellbough {

/// One finger's aim at a planting ground. The direction of the pull leans the tree, and its length curls it.
/// It needs a guide at or below its node, and destroys that node once the finger has lifted.
class TreeSpawner : public Component {
public:
    /// Degrees clockwise from the node's up, and the length of the guide.
    struct Aim {
        float startAngle;
        float loopAngle;
        float length;
    };

    // The gesture, in world positions.
    void startDrag(Vec2 worldPosition);
    void dragging(Vec2 worldPosition) { updateValue(getValues(worldPosition - startPosition)); }
    void stopDrag(Vec2 worldPosition) { release(worldPosition - startPosition); }

    Aim getValues(Vec2 pull) const;
    void updateValue(Aim aim);
    void release(Vec2 pull);

    /// The curl of a full pull at `maxAngle`.
    float curveAngle = 0;
    /// At the shortest and the longest pull.
    float straightGuideLength = 1;
    float curveGuideLength = 1;
    /// The shortest and the longest pull that count, and the factor on the angle at each.
    float clampMin = 0;
    float clampMax = 1;
    float clampMinScale = 1;
    float clampMaxScale = 1;
    float maxAngle = 90;
    /// Plants, at a place along the node's x axis.
    std::function<void(float x, Aim aim)> onSpawn;

private:
    void onCreate() override { guide = node().findFirst<TreeSpawnGuideController>(Node::Search::All); }
    Vec2 up() const { return rotated({0, 1}, node().worldRotation()); }

    Handle<TreeSpawnGuideController> guide;
    /// Where the tree will stand.
    Vec2 centerPoint{0};
    Vec2 startPosition{0};
};

} // namespace spellbough
