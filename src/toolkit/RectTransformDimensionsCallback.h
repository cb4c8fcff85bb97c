#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Reports each change of its node's size.
class RectTransformDimensionsCallback : public Component {
public:
    std::function<void(Node&)> onDimensionChanged;

private:
    void onResize() override {
        if (onDimensionChanged) onDimensionChanged(node());
    }
};

} // namespace spellbough
