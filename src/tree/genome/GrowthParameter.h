#pragma once

#include "engine/anim/Curve.h"
#include "engine/render/Mesh.h"

#include <array>

namespace spellbough {

class BoughTile;

inline namespace BoughGrowthProperty {

/// How a bough's tiles turn toward light. A clamp is a window of angles: its centre and its half-width.
struct GrowthLightParameter {
    /// Each frame covers a share of the turn that is left, in place of turning at a fixed speed.
    bool useSmoothDamp = false;
    Vec2 rootAngleClamp{0};
    Vec2 tileAngleClamp{0};
    float speed = 0;
    /// A factor on `speed` along the bough.
    Curve speedCurve{{0, 1}};
    /// The share of the turn that a tile makes as it sprouts.
    float rootSpawnAngleRatio = 0;

    GrowthLightParameter scale(float scale) const;
    float getTileLightSpeed(const BoughTile& tile) const;
    /// The shortest turn toward `toAngle` that does not end beyond ±`clampAngle`. From beyond it, only a turn back.
    static float getRotateOffset(float fromAngle, float toAngle, float clampAngle);
    /// A share of that turn, for a window that need not be centred on zero.
    static float getRotateAngle(float fromAngle, float toAngle, float ratio, Vec2 clampAngle);
};

/// The spring on which a tile swings in the wind, and the gusts that shake a bough's root.
struct WindParameter {
    /// The spring's stiffness, and factors on it along the bough.
    float attract = 0;
    Curve attractBeginCurve{{0, 1}};
    Curve attractEndCurve{{0, 1}};
    float linearDrag = 0;
    Vec2 swayWeightScale{0};
    Vec2 swayPeriod{1};
    /// Seconds over which a gust is fed in.
    Vec2 swayVelocityPerSecond{1};
    float maximumSwayVelocity = 0;
    float maximumForce = 0;

    WindParameter scale(float scale) const;
    float getAttract(const BoughTile& tile, float beginRatio) const;
};

/// How fast a bough lengthens and widens, and how it is divided into tiles.
struct GrowthParameter {
    float boughHeight = 1;
    float tileHeight = 1;
    /// The next tile sprouts when the front one is this many times `tileHeight` long.
    float tileSproutScale = 1;
    /// Rows of the outline for each tile.
    int rendererScale = 1;
    /// The length of bough for which the genome's angles and wind forces are given.
    float standardTileHeight = 1;
    /// While tiles still sprout, the share of new height that stretches all of them alike.
    float tileAllHeightSpeedScale = 0;
    Vec2 randomHeightSpeed{1};
    /// The front tile's share of the rest; once all have sprouted, the share of new height that counts at all.
    float tileSproutHeightRatio = 1;
    Vec2 randomWidthSpeed{0};
    /// A factor on both speeds over the first `speedCurveTime` seconds of the bough's life.
    Curve speedCurve{{0, 1}};
    float speedCurveTime = 1;
    /// The width profile from root to tip.
    Curve boughFigure{{0, 1}};
    /// A bough that grows this much thicker than the tile it stands on wakes its paused parent.
    float parentForceGrowthRatio = 1;
    float deviationSpeed = 1;
    std::shared_ptr<const Material> material;
    GrowthLightParameter lightParameter;
    WindParameter windParameter;

    GrowthParameter scale(float scale, float durationOnSpeed) const;
    float getWidthSpeed(const BoughTile& tile, float yv) const;
};

/// What one bough draws and derives from its GrowthParameter when it is made.
struct GrowthVariables {
    static constexpr int speedSteps = 20;
    using Steps = std::array<float, speedSteps>;

    explicit GrowthVariables(const GrowthParameter& source);
    /// The widening speed of a point at each step of the speed curve.
    Steps getWidthSpeed(const BoughTile& tile, float yv) const;

    const GrowthParameter& parameter;
    float boughHeight;
    float widthSpeed;
    float heightSpeed;
    Steps normalizedSpeedCurve;
    Steps heightSpeedCurve;
    Steps widthSpeedCurve;
    float expectedDuration;
    float tileSproutHeight;
    int numberOfTiles;
    float normalizedExpectedTileHeight;
    float tileAngleScale;
};

} // namespace BoughGrowthProperty
} // namespace spellbough
