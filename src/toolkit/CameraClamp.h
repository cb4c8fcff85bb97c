#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Confines the scene's CameraDragZoom to the rectangle between this node's first two children.
class CameraClamp : public Component {
    void onStart() override;
};

} // namespace spellbough
