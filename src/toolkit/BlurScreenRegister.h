#pragma once

#include "engine/render/Art.h"
#include "engine/scene/Node.h"

namespace spellbough {

/// Hands its picture to the scene's BlurScreenController before its first frame, and removes itself.
class BlurScreenRegister : public Component {
public:
    Art image;

private:
    void onStart() override;
};

} // namespace spellbough
