#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// The bounce of a pressed button, and the exit of one that leaves the screen.
class ButtonClick : public Component {
public:
    void _OnClick();
    /// Grows, and fades the node's image if it has one.
    void _OnBack();

private:
    void OnComplete();
};

} // namespace spellbough
