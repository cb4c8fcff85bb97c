#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

class Painter;

/// A component that draws, on a canvas or in the world. Graphics never catch presses: a PointerTarget does.
class Graphic : public Component {
public:
    /// Multiplies into what is drawn.
    Color color;

    /// The painter is set up for the node's own space and its opacity.
    virtual void paint(Painter& painter) = 0;
};

} // namespace spellbough
