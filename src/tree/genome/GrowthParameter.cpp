/*
 * Works out how fast a bough lengthens, widens and turns. GrowthVariables draws a bough's speeds
 * once from the ranges of its GrowthParameter, and the getters for a tile combine speeds with
 * curves read at the tile's height. Width and light speeds reach those draws through the tile's
 * parentBough, so its property must be complete before they are asked for.
 */
#include "tree/genome/GrowthParameter.h"

#include "toolkit/FuncMath.h"
#include "tree/Bough.h"
#include "tree/genome/Draw.h"

namespace spellbough {

namespace {

// Tile 3 of 10 at a yv of 0.5 lies at 0.35. With yv left at 0 the last of them gives 0.9, not 1.
float normalizedHeight(const BoughTile& tile, float yv = 0) {
    return (static_cast<float>(tile.index) + yv) / static_cast<float>(tile.parentBough->tileCount());
}

GrowthVariables::Steps times(GrowthVariables::Steps steps, float factor) {
    for (float& step : steps) step *= factor;
    return steps;
}

} // namespace

GrowthLightParameter GrowthLightParameter::scale(float scale) const {
    GrowthLightParameter copy = *this;
    copy.tileAngleClamp.y /= scale;
    copy.speed /= scale;
    return copy;
}

float GrowthLightParameter::getTileLightSpeed(const BoughTile& tile) const {
    const BoughProperty& property = tile.parentBough->property;
    const float base = speed * speedCurve.evaluate(normalizedHeight(tile));
    // Tiles of half the standard height each turn half as fast, so twice as many bend the bough
    // equally.
    return property.growthParameter.lightParameter.useSmoothDamp ? base
                                                                 : base * property.growthVariables.tileAngleScale;
}

float GrowthLightParameter::getRotateOffset(float fromAngle, float toAngle, float clampAngle) {
    const float offset = FuncMath::getAngleOffsetClockwise(fromAngle, toAngle);
    if (std::abs(fromAngle) > clampAngle && FuncMath::laydau(fromAngle) == FuncMath::laydau(offset)) return 0;
    // From 30 with an offset of 70 and a clamp of 45, the target of 100 is cut to 45, which leaves
    // 15.
    const float target = fromAngle + offset;
    return std::abs(target) > clampAngle ? std::copysign(clampAngle, target) - fromAngle : offset;
}

// The clamp is a centre and a reach to either side: (10, 45) allows -35 to 55. Taking off the
// centre lets getRotateOffset work around 0.
float GrowthLightParameter::getRotateAngle(float fromAngle, float toAngle, float ratio, Vec2 clampAngle) {
    return std::clamp(ratio, 0.f, 1.f) *
           getRotateOffset(fromAngle - clampAngle.x, toAngle - clampAngle.x, clampAngle.y);
}

WindParameter WindParameter::scale(float scale) const {
    WindParameter copy = *this;
    copy.attract *= scale;
    return copy;
}

float WindParameter::getAttract(const BoughTile& tile, float beginRatio) const {
    const float height = normalizedHeight(tile);
    // A beginRatio of 1 gives the begin curve alone, 0 the end curve.
    return attract * glm::mix(attractEndCurve.evaluate(height), attractBeginCurve.evaluate(height), beginRatio);
}

GrowthParameter GrowthParameter::scale(float scale, float durationOnSpeed) const {
    GrowthParameter copy = *this;
    // A scale of 0.25 with a ratio of 1 gives a pace of 0.5. Height and width share it, so their
    // proportion holds.
    const float pace = std::sqrt(scale / durationOnSpeed);
    copy.randomHeightSpeed *= pace;
    copy.randomWidthSpeed *= pace;
    copy.deviationSpeed /= scale;
    copy.lightParameter = lightParameter.scale(scale);
    copy.windParameter = windParameter.scale(scale);
    return copy;
}

float GrowthParameter::getWidthSpeed(const BoughTile& tile, float yv) const {
    return tile.parentBough->property.growthVariables.widthSpeed * boughFigure.evaluate(normalizedHeight(tile, yv));
}

GrowthVariables::GrowthVariables(const GrowthParameter& source) : parameter(source), boughHeight(source.boughHeight) {
    // One draw for both, so that a bough that lengthens fast also widens fast.
    const float vigour = draw({0, 1});
    widthSpeed = glm::mix(source.randomWidthSpeed.x, source.randomWidthSpeed.y, vigour);
    heightSpeed = glm::mix(source.randomHeightSpeed.x, source.randomHeightSpeed.y, vigour);
    for (int i = 0; i < speedSteps; ++i) {
        // The samples include both ends of the curve, 0 and 1.
        normalizedSpeedCurve[i] = source.speedCurve.evaluate(static_cast<float>(i) / (speedSteps - 1));
    }
    heightSpeedCurve = times(normalizedSpeedCurve, heightSpeed);
    widthSpeedCurve = times(normalizedSpeedCurve, widthSpeed);
    expectedDuration = boughHeight / heightSpeed;
    tileSproutHeight = source.tileHeight * source.tileSproutScale;
    // Rounds up, so a height of 10 with tiles of 3 takes 4 tiles.
    numberOfTiles = static_cast<int>(std::ceil(boughHeight / source.tileHeight));
    normalizedExpectedTileHeight = 1 / static_cast<float>(numberOfTiles);
    tileAngleScale = source.tileHeight / source.standardTileHeight;
}

// Unlike widthSpeedCurve, this includes the boughFigure at the tile's height.
GrowthVariables::Steps GrowthVariables::getWidthSpeed(const BoughTile& tile, float yv) const {
    return times(normalizedSpeedCurve, parameter.getWidthSpeed(tile, yv));
}

} // namespace spellbough
