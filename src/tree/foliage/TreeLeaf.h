#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

class BoughTile;

/// A leaf on a tile. It drops when its bough outgrows it or is poisoned, and flutters away when it is cut off.
/// Its node's Animator gets the booleans "withered" and "freezed".
class TreeLeaf : public Component {
public:
    static TreeLeaf& clone(const Template& recipe, Node& parent);

    void UpdateTime(float deltaTime);
    void UpdatePosition();
    /// Drops from the tree as it is.
    void toxicWithered();
    /// Only changes its look.
    void freezed();
    /// Turns into a drifting particle after `duration` seconds. `end` is for the end of a level.
    void leafFall(float duration, bool end);

    /// Empty once a cut has taken the leaf off the tree.
    Handle<BoughTile> boughTile;
    float yv = 0;
    float xu = 0;
    float angle = 0;
    /// The range from which it draws the height of bough that makes it wither.
    Vec2 randomMaximumBoughHeight{std::numeric_limits<float>::max()};
    /// A template whose root carries a WitherLeafParticleController. Optional.
    Template witherParticlePrefab;
    /// At most once.
    Signal<> onLeafWithered;
    bool withered = false;

private:
    void onStart() override;
    void letGo();

    float maximumBoughHeight = std::numeric_limits<float>::max();
};

} // namespace spellbough
