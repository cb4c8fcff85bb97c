#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"

namespace spellbough {

/// One star in a level's sky. Out of view above, it stays pinned under the top edge of the screen.
/// Its first child is the picture, whose Animator gets the booleans "Filled" and "WorldSpace".
class TwinkleStarController : public Component {
public:
    void setFilled(bool filled) { anim().setBool("Filled", filled); }
    bool isFilled() const { return anim().getBool("Filled"); }

    /// The gap above a pinned star, at the camera's first size.
    float starPaddingTop = 0.2f;

private:
    void onCreate() override;
    void onLateUpdate(float dt) override;
    Node& star() const { return node().child(0); }
    Animator& anim() const { return star().ensure<Animator>(); }

    Vec2 standardStarScale{1};
    float standardCameraSize = 1;
    bool isOnWorldSpace = true;
};

} // namespace spellbough
