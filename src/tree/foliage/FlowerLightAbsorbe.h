#pragma once

#include "toolkit/FloatCountTo.h"
#include "tree/foliage/LightAbsorber.h"

namespace spellbough {

/// A flower: it blooms while its light reaches it and sheds its petals after a while in the dark.
/// Its node's first child is the bloom, and an inactive WitheringFlower waits somewhere below the node. The node's
/// Animator gets the booleans "flowering" and "freezed".
class FlowerLightAbsorbe : public LightAbsorber {
public:
    void UpdateTime(float deltaTime, float deltaRealTime, bool inLight) override;
    void UpdatePosition(Vec2 position, float lossyAngle) override;
    void freezed() override;
    void toxicWithered() override;

    /// Seconds of unbroken darkness that it survives.
    float liveTimeWithoutLight = 1;

private:
    void onStart() override;
    void onDestroy() override { remove(); }
    /// Reports the flower gone, once.
    void remove();

    FloatCountTo outLightTime{0, 0};
    bool removed = false;
    bool withering_ = false;
};

} // namespace spellbough
