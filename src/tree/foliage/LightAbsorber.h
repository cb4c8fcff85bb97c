#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Something on a tile that lives on light. Flowers are the only kind.
class LightAbsorber : public Component {
public:
    static LightAbsorber& clone(const Template& recipe, Node& parent);

    virtual void UpdateTime(float deltaTime, float deltaRealTime, bool inLight) = 0;
    /// `lossyAngle` is degrees clockwise from up.
    virtual void UpdatePosition(Vec2 position, float lossyAngle) = 0;
    /// Its tile has frozen.
    virtual void freezed() = 0;
    /// It has to wither now, whatever the cause.
    virtual void toxicWithered() = 0;

    /// Its tile carries it along.
    bool updatePosition = true;
    /// At most once.
    Signal<> onWithered;

protected:
    void invokeWithered() { std::exchange(onWithered, {}).emit(); }
};

} // namespace spellbough
