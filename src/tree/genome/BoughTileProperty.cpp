/*
 * Bends a bough at birth and plans the turns it makes while it grows. applyAngle sets the angle of
 * each tile from the turns that generateAngle lays out stretch by stretch, and setSwayingOrder
 * queues orders on the tiles of a drawn part. Both need the bough's tiles and growth variables to
 * exist already.
 */
#include "tree/genome/BoughTileProperty.h"

#include "tree/Bough.h"
#include "tree/genome/Draw.h"

#include <numeric>

namespace spellbough {

void BoughAngleParameter::applyAngle(Bough& bough) const {
    const bool flipped = randomFlipValue && engine().random().range(0, 2) == 0;
    const std::vector<float> turns = generateAngle(bough.tileCount(), flipped ? -1 : 1);
    for (BoughTile& tile : bough.tiles) {
        tile.angle = turns[tile.index] * (tile.index == 0 ? 1 : bough.property.growthVariables.tileAngleScale);
    }
}

std::vector<float> BoughAngleParameter::generateAngle(int numberOfTiles, float scaleAngle) const {
    std::vector<float> turns(numberOfTiles);
    // Needs at least one tile. The first takes startAngle and stays outside the stretches and the
    // cap.
    turns[0] = startAngle;
    if (angles.empty()) return turns;

    int stretch = 0;
    float turn = draw(angles[0].angleRandom);
    float heightLeft = draw(angles[0].normalizedHeightRandom);
    for (int k = 1; k < numberOfTiles; ++k) {
        turns[k] = turn;
        // Each tile uses up its share of the height, and any overshoot comes off the next stretch.
        // With 4 tiles and a stretch of 0.5 the rest goes 0.25, 0, -0.25, so tiles 1 to 3 share
        // the first turn.
        heightLeft -= 1 / static_cast<float>(numberOfTiles);
        if (heightLeft >= 0) continue;
        stretch = stretch + 1 < std::ssize(angles) ? stretch + 1 : loopFromIndex;
        turn = draw(angles[stretch].angleRandom) * (stretch < loopFromIndex ? 1 : scaleAngle);
        heightLeft += draw(angles[stretch].normalizedHeightRandom);
    }

    // Takes the excess off evenly: four turns of 100 sum to 400, so under a cap of 360 each gives
    // up 10. A lone tile has a total of 0 and skips the loop.
    const float total = std::accumulate(turns.begin() + 1, turns.end(), 0.f);
    const float excess = total - std::clamp(total, -totalMaximumAngle, totalMaximumAngle);
    for (int k = 1; k < numberOfTiles; ++k) turns[k] -= excess / static_cast<float>(numberOfTiles - 1);
    return turns;
}

BoughTileSwayingElement BoughTileSwayingElement::scale(float /*scale*/) const {
    return {normalizedYPositionRandom, normalizedAffectHeightRandom, copy(swayAngleRandom),
            normalizedSwayingStartTimeRandom, normalizedSwayingDurationRandom};
}

void BoughTileSwayingParameter::setSwayingOrder(Bough& bough) const {
    const GrowthVariables& variables = bough.property.growthVariables;
    const auto tileCount = static_cast<float>(bough.tileCount());
    for (const BoughTileSwayingElement& sway : swayings) {
        const float bottom = draw(sway.normalizedYPositionRandom);
        const float top = std::clamp(bottom + draw(sway.normalizedAffectHeightRandom), 0.f, 1.f);
        const float turn = randomValue(sway.swayAngleRandom);
        const float startTime = draw(sway.normalizedSwayingStartTimeRandom) * variables.expectedDuration;
        const float duration = draw(sway.normalizedSwayingDurationRandom) * variables.expectedDuration;

        // Over the duration the accelerator adds up to minus the speed. Both divisions need a
        // duration above zero.
        const float speed = turn * variables.tileAngleScale / duration;
        const int end = std::min(static_cast<int>(top * tileCount), bough.tileCount() - 1);
        for (int k = static_cast<int>(std::ceil(bottom * tileCount)); k < end; ++k) {
            bough.tiles[k].swayOrders.push_back({speed, -speed / duration, startTime, startTime + duration, duration});
        }
    }
}

// The list must not be empty, which readRanges ensures for genomes from a file.
float BoughTileProperty::randomValue(const std::vector<Vec2>& ranges) {
    return draw(ranges[drawIndex(ranges)]);
}

} // namespace spellbough
