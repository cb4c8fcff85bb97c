#pragma once

#include "tree/Bough.h"
#include "tree/mesh/TreeMeshVertex.h"

namespace spellbough {

class TreeGenerator;
class TweenActionTree;

/// One simulated tree. Each frame it walks its boughs from the trunk, redraws them, and holds its mass at its budget:
/// growth slows to a stop on the budget and comes back in a rush when a cut makes room.
/// Destroying only this component leaves the tree standing as it is.
class Tree : public Component, public TimeScale {
public:
    /// The regrowth boost: its peak, and the seconds over which it dies away.
    static constexpr float slicedSpeedUpScale = 8;
    static constexpr float slicedSpeedUpTime = 2.5f;

    /// As of the last frame. Like the two queries below, it is safe before the tree has a trunk.
    float mass() const { return weighedMass_; }
    /// The tiles that pass, depth first; those that a cut has left dead on their bough are offered too.
    std::vector<BoughTile*> getBoughTiles(const BoughTile::Filter& predicate) const;
    /// Of the highest living point above the root, in world units.
    float height() const;
    /// False when every bough is paused or has spent its growth.
    bool isGrowthable() const;

    /// A piece of this mass has been cut off.
    void beSliced(float lostMass);
    void removeTree();

    /// The world length of one tree unit. Keep it at 1: the ends of a cut ignore it.
    float treeScale = 1;
    /// The mass budget.
    float clampMass = 0;
    /// The share of a cut piece's mass that is added to the budget.
    float slicedAddMassRatio = 0.1f;
    float speedUpTime = 1;
    float slowdownTime = 0.2f;
    /// At most `maxMiniScion` boughs are shorter than `miniScionHeight` at any time.
    int maxMiniScion = 1000;
    float miniScionHeight = 0.5f;
    int maxLeaf = 500;
    /// For each light ID.
    int maxAbsorber = 1000;
    Handle<Node> meshParent;
    Handle<Node> leafParent;
    Handle<Node> slicedParent;
    /// One for each light ID.
    std::vector<Handle<Node>> lightAbsorberParents;
    /// The genomes of which the trunk takes one.
    std::vector<std::shared_ptr<const BoughPropertyBehavior>> properties;
    /// The colour of healthy bark.
    Color defaultColor;
    /// How the trunk leans, and how much it curls over its first stretch.
    float startAngle = 0;
    float loopAngle = 0;
    Handle<TreeGenerator> _TreeGenerator;

    /// Null until the tree first runs.
    std::unique_ptr<Bough> mainBough;
    TreeMeshVertex renderer{*this};
    ReadAhead readAhead;
    bool rendererHasChanged = true;
    /// Some bough has grown or been cut. A tree that only sways is not weighed again.
    bool massHasChanged = true;
    /// Some bough has grown in this frame.
    bool boughsGrew = false;
    /// The regrowth boost.
    float subTimeScale = 1;
    int leafCount = 0;
    int miniScionCount = 0;
    std::vector<int> flowerAbsorberCount;
    /// A replacement for this dead tree has been ordered.
    bool isGenerator = false;

private:
    void onStart() override;
    void onUpdate(float dt) override;
    void keepToBudget(float dt);
    void scaleUpSpeed();
    Sequence delayCheck();
    Sequence delayCreateNewTree();

    float weighedMass_ = 0;
    Handle<TweenActionTree> _scaleUpSpeed;
};

} // namespace spellbough
