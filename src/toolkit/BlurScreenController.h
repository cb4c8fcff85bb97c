#pragma once

#include "engine/render/Image.h"

namespace spellbough {

/// Marks the image that shows a scene's ready-blurred picture.
class BlurScreenController : public Component {
public:
    void setSprite(Art sprite) { node().ensure<Image>().art = sprite; }
};

} // namespace spellbough
