#include "treegame/transitions/CircleScaleToCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "toolkit/TweenActionTree.h"

namespace spellbough {

// The box is the smallest one centred on the circle that holds the view, and its diagonal must fit
// inside the circle. A 2 by 2 circle in the middle of an 8 by 6 view gives 10 / 8 * 4 = 5, so
// radius 1 reaches the corner at distance 5.
float CircleScaleToCamera::coverFactor(const Rect& circle, const Rect& view) {
    const Vec2 box = view.size() + 2.f * glm::abs(view.center() - circle.center());
    const Vec2 ratio = box / circle.size();
    return glm::length(box) / std::max(box.x, box.y) * std::max(ratio.x, ratio.y);
}

float CircleScaleToCamera::sceneIn(float scale, const Curve& curve) {
    // At share 0 the circle still has its rest size, so it has to be switched off.
    grow({1, 0}, durationIn * scale, curve).onFinish = [this] { image().setEnabled(false); };
    return durationIn * scale;
}

float CircleScaleToCamera::sceneOut(float scale, const Curve& curve) {
    grow({0, 1}, durationOut * scale, curve);
    return durationOut * scale;
}

Image& CircleScaleToCamera::image() const {
    return *Handle<Image>(node().findFirst<Image>());
}

TweenActionTree& CircleScaleToCamera::grow(Vec2 shares, float seconds, const Curve& curve) {
    if (!restScale_) restScale_ = node().scale();
    // The bounds below must be measured at rest scale, even when an earlier half stopped midway.
    node().setScale(*restScale_);
    image().setEnabled(true);
    const float cover = coverFactor(image().node().worldBounds(), Camera::main()->visibleWorld());
    const auto step = [this, cover](float share) { node().setScale(*restScale_ * glm::mix(1.f, cover, share)); };
    return play(step, shares, seconds, curve).ignoreTimeScale(true);
}

} // namespace spellbough
