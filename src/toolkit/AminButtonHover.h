#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Shows a highlight while the pointer is over its node.
class AminButtonHover : public Component {
public:
    explicit AminButtonHover(Handle<Node> highlight = {}) : imasgeHover(highlight) {}

    /// The highlight.
    Handle<Node> imasgeHover;

    void Hover();
    void EndHover();

private:
    void onEnable() override;
    void onStart() override;
};

} // namespace spellbough
