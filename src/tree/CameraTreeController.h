#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Four markers that the tree screen's camera keeps in view. The tree pushes three of them outward as it grows.
class CameraTreeController : public Component {
public:
    /// The first one created.
    static inline Handle<CameraTreeController> instance;

    /// Moves to `point` each marker that it lies beyond.
    void include(Vec2 point);
    /// Brings the side markers to the origin and the top one to this height above it.
    void reset(float top = 0);

    /// The markers ("targets"). The bottom one never moves.
    Handle<Node> tagetBot, tagetTop, tagetRight, tagetLeft;
    /// The extremes so far.
    float yTop = 0;
    float Xright = 0;
    float XLeft = 0;

private:
    void onCreate() override;
};

} // namespace spellbough
