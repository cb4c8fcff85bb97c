#include "engine/render/Trail.h"

#include "engine/Engine.h"
#include "engine/render/Painter.h"

namespace spellbough {

void Trail::clear() {
    points_.clear();
    times_.clear();
}

void Trail::onLateUpdate(float /*dt*/) {
    const double now = engine().time.realNow;
    const auto expired = std::ranges::lower_bound(times_, now - lifetime) - times_.begin();
    times_.erase(times_.begin(), times_.begin() + expired);
    points_.erase(points_.begin(), points_.begin() + expired);

    const Vec2 here = node().worldPosition();
    if (!emitting || (!points_.empty() && glm::distance(points_.back(), here) < width / 4)) return;
    // A quick stroke is only a few frames long, and needs points in between for its outline to taper smoothly.
    const int pieces = points_.empty() ? 1 : 4;
    const Vec2 from = points_.empty() ? here : points_.back();
    for (int piece = 1; piece <= pieces; ++piece) {
        const float share = static_cast<float>(piece) / static_cast<float>(pieces);
        points_.push_back(glm::mix(from, here, share));
        times_.push_back(now - (1 - share) * engine().time.realDelta);
    }
}

void Trail::paint(Painter& painter) {
    painter.useWorldSpace();
    // Widest near the head.
    painter.stroke(
        points_, width, [](float along) { return std::max(std::sin(pi * along * along), 0.f); }, color);
}

} // namespace spellbough
