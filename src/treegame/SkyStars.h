#pragma once

#include "engine/scene/Component.h"

namespace spellbough {

class LightAbsorber;

/// What the play controller needs of the stars that a level's flowers light.
class SkyStars : public Component {
public:
    virtual void addFlower(LightAbsorber& flower) = 0;
    virtual void removeFlower(LightAbsorber& flower) = 0;
    virtual void reset() = 0;
};

} // namespace spellbough
