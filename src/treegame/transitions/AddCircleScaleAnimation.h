#pragma once

#include "engine/scene/Component.h"

namespace spellbough {

/// Puts a circle transition on the first Image at or below its node, as large as that image, and removes itself.
class AddCircleScaleAnimation : public Component {
public:
    enum class CircleType { BLACK, RED, YELLOW };

    explicit AddCircleScaleAnimation(CircleType type) : circleType(type) {}

    /// The name of a template whose root carries a CircleScaleToCamera, with the circle on a child.
    static const char* templateName(CircleType type);

    CircleType circleType;

private:
    void onCreate() override;
};

} // namespace spellbough
