#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// One pass of a blur: the picture averaged over these offsets, given in units of the blur's spread.
struct BlurShader {
    std::vector<Vec2> taps;

    /// From the resource `name`.json.
    static BlurShader load(const std::string& name);
};

/// Blurs all that has been drawn up to and including the camera on its node.
class CameraBlur : public Component {
public:
    BlurShader shader;
    /// The picture is shrunk by 2 to this power first.
    int downsample = 1;
    float blurSize = 3;
    int iterations = 2;
    /// Raised once, before the first frame, when the display cannot blur or the shader is empty. The effect then
    /// disables itself.
    Signal<> onNotSupported;

private:
    void onStart() override;
};

} // namespace spellbough
