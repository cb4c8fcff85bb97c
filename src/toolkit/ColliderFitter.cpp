#include "toolkit/ColliderFitter.h"

namespace spellbough {

void fitCollider(BoxCollider& box, const Rect& rect) {
    box.offset = rect.center();
    box.size = rect.size();
}

void fitCollider(CapsuleCollider& capsule, const Rect& rect) {
    using enum CapsuleCollider::Direction;
    capsule.direction = rect.size().x > rect.size().y ? Horizontal : Vertical;
    capsule.offset = rect.center();
    capsule.size = rect.size();
}

void fitCollider(CircleCollider& circle, const Rect& rect) {
    circle.offset = rect.center();
    circle.radius = std::min(rect.size().x, rect.size().y) / 2;
}

} // namespace spellbough
