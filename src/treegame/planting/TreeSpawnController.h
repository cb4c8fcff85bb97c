#pragma once

#include "toolkit/SubMultipleTouchController.h"
#include "tree/TreeGenerator.h"
#include "treegame/planting/TreeSpawner.h"

namespace spellbough {

/// A planting ground. It takes the fingers that land on its child "Ground", gives each a gesture of its own, and
/// plants when one lifts.
class TreeSpawnController : public SubMultipleTouchController {
public:
    bool isMatch(Vec2 screenPosition) override;

    Handle<TreeGenerator> generator;
    /// Builds a gesture, whose root carries a TreeSpawner.
    Template spawnerPrefab;
    /// From the gesture's angles to the tree's.
    float startAngleScale = 1;
    float loopAngleScale = 1;
    /// After the player has planted a tree here.
    Signal<> onPlanted;

private:
    /// Seconds after a planting in which no new finger is taken.
    static constexpr float touchDelay = 1;

    void onStart() override;
    void claim(MultipleTouchController::Touch& finger);
    void plant(float x, TreeSpawner::Aim aim);

    Handle<Node> ground;
    double lastTouchTime = -touchDelay;
};

} // namespace spellbough
