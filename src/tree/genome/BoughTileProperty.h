#pragma once

#include "engine/Math.h"
#include "tree/genome/ScaleEach.h"

#include <vector>

namespace spellbough {

class Bough;

inline namespace BoughTileProperty {

/// A stretch of a bough over which every tile turns by the same drawn angle.
struct BoughTileAngle {
    Vec2 angleRandom{0};
    Vec2 normalizedHeightRandom{1};
};

/// The curve that a bough is born with.
struct BoughAngleParameter {
    float startAngle = 0;
    std::vector<BoughTileAngle> angles;
    /// Where the stretches start over when they run out. The random flip mirrors those from here on.
    int loopFromIndex = 0;
    bool randomFlipValue = false;
    /// Caps the summed turn of all tiles but the first.
    float totalMaximumAngle = 360;

    BoughAngleParameter scale(float /*scale*/) const { return *this; }
    void applyAngle(Bough& bough) const;
    std::vector<float> generateAngle(int numberOfTiles, float scaleAngle) const;
};

/// One tile's part in a sway. Times are ages of the bough.
struct BoughTileSwayingOrder {
    float speed = 0;
    float accelerator = 0;
    float startTime = 0;
    float endTime = 0;
    float duration = 0;
};

/// A lasting turn that part of a bough makes while it grows. Times are shares of the bough's expected duration.
struct BoughTileSwayingElement {
    Vec2 normalizedYPositionRandom{0};
    Vec2 normalizedAffectHeightRandom{1};
    std::vector<Vec2> swayAngleRandom;
    Vec2 normalizedSwayingStartTimeRandom{0};
    Vec2 normalizedSwayingDurationRandom{1};

    BoughTileSwayingElement scale(float scale) const;
};

struct BoughTileSwayingParameter {
    std::vector<BoughTileSwayingElement> swayings;

    BoughTileSwayingParameter scale(float scale) const { return {scaleEach(swayings, scale)}; }
    void setSwayingOrder(Bough& bough) const;
};

inline std::vector<Vec2> copy(const std::vector<Vec2>& ranges) {
    return ranges;
}

/// A draw from one of the ranges, picked at random.
float randomValue(const std::vector<Vec2>& ranges);

} // namespace BoughTileProperty
} // namespace spellbough
