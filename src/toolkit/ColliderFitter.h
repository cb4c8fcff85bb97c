#pragma once

#include "engine/physics/Collider.h"

namespace spellbough {

/// Keeps a collider on its node, which it adds if need be, matched to the node's rectangle.
class ColliderFitter : public Component {
public:
    /// The rectangle that is followed: its own node's, from creation on.
    Handle<Node> rectTransform;

private:
    void onCreate() override;
    void onResize() override;
    virtual void takeCollider() = 0;
    virtual void fit(const Rect& rect) = 0;
};

class BoxColliderFitter : public ColliderFitter {
public:
    Handle<BoxCollider> boxCollider;

private:
    void takeCollider() override { boxCollider = node().ensure<BoxCollider>(); }
    void fit(const Rect& rect) override;
};

class CapsuleColliderFitter : public ColliderFitter {
public:
    Handle<CapsuleCollider> capsuleCollider;

private:
    void takeCollider() override { capsuleCollider = node().ensure<CapsuleCollider>(); }
    void fit(const Rect& rect) override;
};

class CircleColliderFitter : public ColliderFitter {
public:
    /// A circle, despite the name.
    Handle<CircleCollider> boxCollider;

private:
    void takeCollider() override { boxCollider = node().ensure<CircleCollider>(); }
    void fit(const Rect& rect) override;
};

} // namespace spellbough
