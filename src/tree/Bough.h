#pragma once

#include "tree/BoughTile.h"
#include "tree/TimeScale.h"
#include "tree/mesh/BoughMeshVertex.h"

namespace spellbough {

/// One branch: a chain of tiles that grows on its own clock and owns, through them, the boughs that sprout from it.
/// Its time scale is 1 while it grows, 0 while it is paused and negative once it is stopped for good.
/// A "normalised" height runs from 0 at the root to 1 at the tip, each tile taking an equal share.
class Bough final : public Object, public TimeScale {
public:
    /// A normalised height as a tile and a position along it.
    struct Place {
        int tile;
        float yv;
    };

    /// `scion` is null for the trunk.
    Bough(Tree& owner, BoughPropertyContainer container, Scion* scion, float turn);

    /// One frame of this bough and all that grow from it. `deltaTime` is the tree's growth time.
    void Update(float deltaTime, float deltaRealTime, const TreeFields& fields);
    void addHeight(float height, Lights lights);
    /// Grows at full speed whatever the time scale, and returns the mass gained.
    float ForceGrowth(float deltaTime, Lights growLights);
    void CalculateLossyPosition();
    void stopForGood();
    /// Its growth clock has run to the end of a speed curve that ends at a standstill: it will neither lengthen nor
    /// widen again.
    bool isSpent() const;
    /// Lifts the pause of a cut from this bough and from those that grow out of it, wherever they still have growth
    /// in them and nothing below holds them: one that is stopped for good or frozen holds all that grows from it.
    void resumeAfterCut();
    /// No longer counts toward the tree's limit of young boughs.
    void removeMiniScion();

    /// The normalised heights at which the two edges end: 1 until the bough is cut.
    float renderLeft() const { return renderLeft_; }
    float renderRight() const { return renderRight_; }
    bool isCut() const { return renderLeft_ != 1 || renderRight_ != 1; }
    void setRender(float left, float right);
    int getTileIndex(float normalizedHeight) const;
    Place placeOf(float normalizedHeight) const;

    // "All" takes in the child boughs.
    void calculateMass();
    float getMass() const;
    void calculateMassAll();
    float getMassAll() const;

    /// Adds the tiles that the segment crosses, those of child boughs included.
    void intersecTile(Vec2 p1, Vec2 p2, std::vector<BoughTile*>& slicables);
    /// The tiles that pass, depth first through the child boughs.
    std::vector<BoughTile*> getBoughTiles(const BoughTile::Filter& predicate);
    void getBoughTiles(const BoughTile::Filter& predicate, std::vector<BoughTile*>& list);
    /// The parent, then the children.
    std::vector<Bough*> nearby() const;
    Bough* parent() const { return parentScion ? parentScion->parentTile->parentBough : nullptr; }
    int tileCount() const { return property.growthVariables.numberOfTiles; }

    Tree& tree;
    Scion* const parentScion;
    /// 0 for the trunk.
    const int generation;
    /// Among its parent's children, in order of sprouting.
    const int index;
    const float rootAngle;
    const BoughPropertyContainer propertyContainer;
    const BoughProperty property;
    std::vector<BoughTile> tiles;
    BoughMeshVertex meshVertex;
    /// Seconds of growth so far.
    float time = 0;
    float BoughHeight = 0;
    int scionsCount = 0;
    int speedCurveIndex = 0;
    int currentSproutIndex = 0;
    /// The top tile that is still shown, and how much of it.
    int renderTile;
    float renderTileYV = 1;
    bool boughVisible = false;
    /// May grow children.
    bool scionOrdering = false;
    bool tileHasChanged = false;
    bool isMiniScion = false;

private:
    void registerNewScion();
    void announceMemory() const;
    /// Returns the growth time that the bough took.
    float grow(float deltaTime, Lights growLights);
    /// Wakes a paused parent that this bough has outgrown. False when the parent can never follow.
    bool pushParent();
    /// Only a cut sets a bough's target to a standstill. The parent push and ice stop a bough and leave its target.
    bool isPausedByCut() const { return timeScale == 0 && timeScaleTo == 0; }
    void updateLatches();
    void fireOrders(Lights growLights);
    void updateAttachments(float deltaRealTime, Lights lightAbsorbable);
    void updateMesh();
    /// Returns the height not yet placed.
    float _addHeight(float height, Lights lights);
    void addHeightFull(float height);
    void currentIndexFocusToLight(Lights lights);

    float renderLeft_ = 1;
    float renderRight_ = 1;
};

} // namespace spellbough
