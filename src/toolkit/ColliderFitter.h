#pragma once

#include "engine/physics/Collider.h"

namespace spellbough {

/// Each makes a collider fill a rectangle of its node's space as well as its kind can.
void fitCollider(BoxCollider& box, const Rect& rect);
void fitCollider(CapsuleCollider& capsule, const Rect& rect);
void fitCollider(CircleCollider& circle, const Rect& rect);

/// Keeps the collider on its node, which it adds if need be, matched to the node's rectangle.
template <class Kind>
class ColliderFitter : public Component {
public:
    Handle<Kind> collider;

private:
    void onCreate() override {
        collider = node().template ensure<Kind>();
        onResize();
    }
    void onResize() override {
        if (collider) fitCollider(*collider, node().rect());
    }
};

using BoxColliderFitter = ColliderFitter<BoxCollider>;
using CapsuleColliderFitter = ColliderFitter<CapsuleCollider>;
using CircleColliderFitter = ColliderFitter<CircleCollider>;

} // namespace spellbough
