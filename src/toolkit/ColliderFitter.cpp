#include "toolkit/ColliderFitter.h"

namespace spellbough {

void ColliderFitter::onCreate() {
    takeCollider();
    rectTransform = node();
    onResize();
}

void ColliderFitter::onResize() {
    if (rectTransform) fit(rectTransform->rect());
}

void BoxColliderFitter::fit(const Rect& rect) {
    if (!boxCollider) return;
    boxCollider->offset = rect.center();
    boxCollider->size = rect.size();
}

void CapsuleColliderFitter::fit(const Rect& rect) {
    if (!capsuleCollider) return;
    using enum CapsuleCollider::Direction;
    capsuleCollider->direction = rect.size().x > rect.size().y ? Horizontal : Vertical;
    capsuleCollider->offset = rect.center();
    capsuleCollider->size = rect.size();
}

void CircleColliderFitter::fit(const Rect& rect) {
    if (!boxCollider) return;
    boxCollider->offset = rect.center();
    boxCollider->radius = std::min(rect.size().x, rect.size().y) / 2;
}

} // namespace spellbough
