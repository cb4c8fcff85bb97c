#pragma once

#include "engine/scene/Node.h"
#include "tree/genome/ScaleEach.h"

namespace spellbough {

class Bough;
class LightAbsorber;
struct BoughPropertyBehavior;
struct BoughPropertyContainer;
struct Scion;

/// What the leaf, flower and scion generators have in common: a row of things, evenly stepped along a bough.
/// Heights run from 0 at the bough's root to 1 at its tip; times are shares of its expected duration.
struct AttachmentRow {
    static constexpr float longestRow = 100;

    Vec2 normalizedRandomHeightPosition{0};
    /// Each height gets up to this much extra.
    float normalizedRandomHeightRange = 0;
    Vec2 loopCount{0};
    float loopNormalizedPeriod = 0;
    float loopNormalizedHeight = 0;
    /// Nothing appears on a tile that has not sprouted.
    bool waitForTile = false;
};

inline namespace BoughLeafProperty {

struct LeafGenerator : AttachmentRow {
    Vec2 normalizedRandomTimePoint{0};
    /// Paired: one index picks both the angle range and the sideways range.
    std::vector<Vec2> leafRandomAngles;
    std::vector<Vec2> leafRandomXU;
    /// Templates whose root carries a TreeLeaf.
    std::vector<Template> treeLeafRandom;

    LeafGenerator scale(float /*scale*/) const { return *this; }
};

struct LeafGenerateParameter {
    std::vector<LeafGenerator> leafGenerators;

    LeafGenerateParameter scale(float scale) const { return {scaleEach(leafGenerators, scale)}; }
    void addLeafOrder(Bough& bough) const;
};

/// A leaf that a tile will put out once its bough is `time` seconds old.
struct GenerateLeafOrder {
    float time = 0;
    float yv = 0;
    float xu = 0;
    float angle = 0;
    bool waitForTile = false;
    const Template* treeLeaf = nullptr;
};

} // namespace BoughLeafProperty

inline namespace BoughLightAbsorbProperty {

struct LightAbsorbGenerator : AttachmentRow {
    int lightID = 0;
    bool absorbByEndPoint = false;
    /// Boughs made before the trunk is this old get no flowers.
    float requireTimeOld = 0;
    /// Divided by the bough's tile count, the heights between which it can flower.
    Vec2 absorbingHeight{0};
    /// Seconds of unbroken light before a flower opens.
    Vec2 lightInitalizeTime{0};
    std::vector<Vec2> lightAbsorbRandomAngles;
    std::vector<Vec2> lightAbsorbRandomXU;
    /// Templates whose root carries a LightAbsorber.
    std::vector<Template> lightAbsorbs;

    LightAbsorbGenerator scale(float /*scale*/) const { return *this; }
};

struct LightAbsorbGenerateParameter {
    std::vector<LightAbsorbGenerator> lightAbsorbGenerators;

    LightAbsorbGenerateParameter scale(float scale) const { return {scaleEach(lightAbsorbGenerators, scale)}; }
    void addLighAbsorbOrder(Bough& bough) const;
};

/// A place on a tile where a flower can open, and the flower while it does.
struct GenerateLightAbsorbOrder {
    const LightAbsorbGenerator* generatorParameter = nullptr;
    float absorbingTime = 0;
    Vec2 absorbingHeight{0};
    float lightInitalizeTime = 0;
    float yv = 0;
    float xu = 0;
    float angle = 0;
    bool waitForTile = false;
    const Template* lightAbsorbPrefab = nullptr;
    Handle<LightAbsorber> lightAbsorb;
};

} // namespace BoughLightAbsorbProperty

inline namespace BoughScionProperty {

/// Schedules child boughs. One whose height position is exactly (1, 1) continues its bough at the tip.
struct ScionGenerator : AttachmentRow {
    Vec2 normalizedRandomTimePoint{0};
    /// Paired: a range for the start angle, and the window in which light may turn the child's root.
    std::vector<Vec2> scionRandomAngles;
    std::vector<Vec2> scionAnglesClamp;
    /// Each child of the row is this much smaller than the one before.
    float loopChildScale = 1;
    Vec2 boughScaleRandom{1};
    Vec2 boughScaleSpeedRandom{1};
    /// The genomes that a child may take.
    std::vector<const BoughPropertyBehavior*> BoughPropertiesBehavior;

    const std::vector<const BoughPropertyContainer*>& BoughProperties() const;
    ScionGenerator scale(float scale) const;

    /// Filled on first use.
    mutable std::vector<const BoughPropertyContainer*> _BoughProperties;
};

struct ScionGenerateParameter {
    /// A shorter child is drawn as one quad and does not move.
    float minimumScionVisibleHeight = 0;
    /// A child orders no children of its own that would stay shorter than this, which ends the branching.
    float minimumScionExpectedHeight = 0;
    /// The bough has no children until its parent is this tall.
    float minimumParentHeight = 0;
    std::vector<ScionGenerator> scionGenerators;

    ScionGenerateParameter scale(float scale) const;
    /// Returns the number of orders placed.
    int addScionOrder(Bough& bough) const;
};

/// A child bough that a tile will put out once its bough is `time` seconds old.
struct GenerateScionOrder {
    float time = 0;
    float yv = 0;
    float angle = 0;
    Vec2 angleClamp{0};
    float boughScale = 1;
    float boughScaleRatio = 1;
    bool waitForTile = false;
    Signal<Scion&> onScionStart;
    const BoughPropertyContainer* boughProperty = nullptr;
};

} // namespace BoughScionProperty
} // namespace spellbough
