/*
 * Keeps one tile's place, widths, colour and mass, and hands frame updates and queries on to the
 * child boughs, whose tiles do the same in turn. A tile's world position builds on the tile below
 * it or on the parent's tile, so CalculateLossyPosition has to run from the root outward. A change
 * of place or colour raises the bough's tileHasChanged.
 */
#include "tree/BoughTile.h"

#include "toolkit/FuncMath.h"
#include "tree/CameraTreeController.h"
#include "tree/RewardHub.h"
#include "tree/Tree.h"

namespace spellbough {

// Both are defined here because the header only declares Bough, and destroying the scions needs
// the complete type.
BoughTile::BoughTile() = default;
BoughTile::~BoughTile() = default;

void BoughTile::joinBough(Bough& bough, int place) {
    parentBough = &bough;
    index = place;
    isLastTile = index + 1 == bough.tileCount();
    currentColor_ = toColor = bough.tree.defaultColor;

    const GrowthParameter& growth = bough.property.growthParameter;
    rotateToLightSpeed = growth.lightParameter.getTileLightSpeed(*this);
    // With a rendererScale of 4 the samples lie at yv 0, 0.25, 0.5 and 0.75. The last tile adds
    // one at 1, since it has no next tile whose first sample could serve as its end. The speeds
    // are appended, so a tile may join only once.
    const int samples = growth.rendererScale + (isLastTile ? 1 : 0);
    radius.resize(samples);
    for (int i = 0; i < samples; ++i) {
        const float yv = static_cast<float>(i) / static_cast<float>(growth.rendererScale);
        originWidthSpeed.push_back(growth.getWidthSpeed(*this, yv));
        widthSpeed.push_back(bough.property.growthVariables.getWidthSpeed(*this, yv));
    }
}

Vec2 BoughTile::attachmentPoint(float yv, float xu) const {
    // Takes a stored sample without blending: 4 samples and yv 0.6 give 2.4, so sample 2. The
    // minimum keeps yv 1 in range. The list must not be empty, or size() - 1 would wrap around.
    const std::size_t sample =
        std::min(static_cast<std::size_t>(yv * static_cast<float>(radius.size())), radius.size() - 1);
    return pointAt(yv) + normal() * (radius[sample] * xu * parentBough->tree.treeScale);
}

void BoughTile::setCurrentColor(Color color) {
    if (std::exchange(currentColor_, color) != color) parentBough->tileHasChanged = true;
}

void BoughTile::fadeTo(Color color, float seconds) {
    toColor = color;
    colorToTime = seconds;
    if (seconds <= 0) setCurrentColor(color);
}

void BoughTile::UpdateGrowth(float deltaTime) {
    updateWidth(deltaTime);
    if (!leafs.empty()) UpdateLeafsTime(deltaTime);
}

void BoughTile::updateWidth(float deltaTime) {
    const int step = parentBough->speedCurveIndex;
    // A negative speed counts as zero, so a tile never narrows.
    for (std::size_t i = 0; i < radius.size(); ++i) radius[i] += std::max(widthSpeed[i][step], 0.f) * deltaTime;
}

void BoughTile::forceUpdateWidth(float deltaTime) {
    for (std::size_t i = 0; i < radius.size(); ++i) radius[i] += std::max(originWidthSpeed[i], 0.f) * deltaTime;
}

void BoughTile::Update(float deltaTime, float deltaRealTime, const TreeFields& fields) {
    UpdateColor(deltaRealTime);
    // A frozen tile still fades its colour, but no longer bends, swings or ages its flowers here.
    if (freeze) return;
    if (deviationAngle != 0) easeDeviation(deltaRealTime);
    if (!fields.tileLights.empty() && !toxic) tileRotateToLight(deltaRealTime, rotateToLightSpeed, fields.tileLights);
    if (!fields.winds.empty()) windAffectToTile(deltaRealTime, fields.winds);
    if (deltaTime != 0 && !swayOrders.empty()) UpdateSwaying(deltaTime);
    if (!fields.lightAbsorbable.empty() && !lightAbsorbOrders.empty()) {
        UpdateLightAbsorbTime(deltaTime, deltaRealTime, fields.lightAbsorbable);
    }
}

void BoughTile::UpdateColor(float deltaRealTime) {
    if (colorToTime <= 0) return;
    // Dividing by the time still left makes the fade even. With 2 seconds left, a 0.5 second frame
    // covers a quarter of the gap, and the next covers a third of what remains, which is the same
    // amount. The last frame lands exactly on toColor.
    setCurrentColor(deltaRealTime >= colorToTime ? toColor : mix(currentColor_, toColor, deltaRealTime / colorToTime));
    colorToTime = std::max(colorToTime - deltaRealTime, 0.f);
}

void BoughTile::UpdateChilds(float deltaTime, float deltaRealTime, const TreeFields& fields) {
    for (const auto& scion : scions) scion->bough->Update(deltaTime, deltaRealTime, fields);
}

void BoughTile::CalculateLossyPosition() {
    Bough& bough = *parentBough;
    // Each tile adds its own turn to the angle it inherits: 30 degrees below, an angle of 10 and
    // an offset of -5 make 35. The first tile of a bough also adds rootAngle.
    float worldAngle = angle + offsetAngle;
    Vec2 start;
    if (index > 0) {
        const BoughTile& below = bough.tiles[index - 1];
        worldAngle += below.lossyAngle_;
        start = below.lossyEndPosition_;
    } else if (const Scion* scion = bough.parentScion) {
        worldAngle += bough.rootAngle + scion->parentTile->lossyAngle_;
        start = scion->parentTile->pointAt(scion->yv);
    } else {
        worldAngle += bough.rootAngle;
        start = bough.tree.node().worldPosition();
    }

    const bool turned = worldAngle != lossyAngle_;
    // The heading is worked out only after a turn. Its initial value, straight up, already matches
    // the initial angle of 0.
    if (turned) heading_ = FuncMath::RotateClockwise({0, 1}, worldAngle);
    const Vec2 end = start + heading_ * (height * bough.tree.treeScale);
    if (turned || start != lossyPosition_ || end != lossyEndPosition_) bough.tileHasChanged = true;
    lossyAngle_ = worldAngle;
    lossyPosition_ = start;
    lossyEndPosition_ = end;

    // A tile that was cut away is invisible, so it must not pick gifts or hold the camera.
    if (tileAlive) report();
}

void BoughTile::report() const {
    RewardHub* hub = RewardHub::current.get();
    if (!hub) return;
    CameraTreeController* markers = CameraTreeController::instance.get();
    if (markers && !hub->isCameraStart) markers->include(lossyPosition_);
    hub->SetActiveReward(lossyPosition_.x, lossyPosition_.y);
}

void BoughTile::calculateMass(float bottomYV, float topYV) {
    const float start = radius.front();
    // The end radius is the next tile's first sample, so neighbouring tiles agree on the width
    // where they meet.
    const float end = isLastTile ? radius.back() : parentBough->tiles[index + 1].radius.front();
    const float bottom = glm::mix(start, end, std::clamp(bottomYV, 0.f, 1.f));
    const float top = glm::mix(start, end, std::clamp(topYV, 0.f, 1.f));
    // Volume of a truncated cone. Height 3 with radii 1 and 2 gives pi * (2 + 1 + 4), or 7 pi.
    mass = height * (pi / 3) * (bottom * top + bottom * bottom + top * top);
}

void BoughTile::calculateMassAll(float bottomYV, float topYV) {
    calculateMass(bottomYV, topYV);
    for (const auto& scion : scions) scion->bough->calculateMassAll();
}

float BoughTile::getMassAll() const {
    float total = mass;
    for (const auto& scion : scions) total += scion->bough->getMassAll();
    return total;
}

void BoughTile::intersecTile(Vec2 p1, Vec2 p2, float yv, std::vector<BoughTile*>& slicables) {
    const Vec2 end = yv == 1 ? lossyEndPosition_ : pointAt(yv);
    if (FuncMath::isPoint(FuncMath::intersecInside(p1, p2, lossyPosition_, end))) slicables.push_back(this);
    // Child boughs are searched even when this tile is not crossed, each up to its own cut.
    for (const auto& scion : scions) scion->bough->intersecTile(p1, p2, slicables);
}

void BoughTile::getBoughTiles(const Filter& predicate, std::vector<BoughTile*>& tiles) {
    if (predicate(*this)) tiles.push_back(this);
    for (const auto& scion : scions) scion->bough->getBoughTiles(predicate, tiles);
}

std::vector<BoughTile*> BoughTile::nearbyTiles() const {
    std::vector<BoughTile*> nearby;
    // The links run both ways: a child's first tile lists its parent tile, and that tile lists the
    // child's first tile below. A walk along neighbours can therefore reach the tree from any
    // tile.
    if (index == 0 && parentBough->parentScion) nearby.push_back(parentBough->parentScion->parentTile);
    if (!isLastTile) nearby.push_back(&parentBough->tiles[index + 1]);
    if (index > 0) nearby.push_back(&parentBough->tiles[index - 1]);
    for (const auto& scion : scions) nearby.push_back(&scion->bough->tiles.front());
    return nearby;
}

} // namespace spellbough
