/*
 * Keeps a bitmap of the picture and lowers its alpha along the marks, so that painting costs
 * little once they are rubbed in. Each paint compares the marks in the scene with those already
 * rubbed, rubs only the new ones, and starts again from the artwork if an old one is gone. A new
 * version number accompanies each change of the bitmap, for the texture cache.
 */
#include "engine/ui/ScratchMask.h"

#include "engine/render/Painter.h"

namespace spellbough {
namespace {

constexpr int bitmapWidth = 640;
/// Marks further apart than this many radii belong to different strokes.
constexpr float longestJoin = 3;

/// Unique across all masks, so that a new mask at a dead one's address is never taken for it.
std::uint64_t nextVersion() {
    // The first number given out is 1, which leaves 0 to mean a mask that was never painted.
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

void ScratchMask::paint(Painter& painter) {
    const Rect rect = node().rect();
    if (rect.empty()) return;
    const auto marks = (node().parent() ? *node().parent() : node()).findAll<ScratchMark>();
    // Rubbing cannot be undone, so the bitmap is kept only while the marks already rubbed still
    // come first and in the same order.
    const bool onlyAdded = rubbed_.size() <= marks.size() &&
                           std::equal(rubbed_.begin(), rubbed_.end(), marks.begin(),
                                      [](const auto& old, const ScratchMark* mark) { return old.get() == mark; });
    if (version_ == 0 || !onlyAdded) {
        bitmap_ = art_.rasterise(bitmapWidth);
        rubbed_.clear();
        version_ = nextVersion();
    }

    const auto centerOf = [this](const ScratchMark* mark) { return node().toLocal(mark->node().worldPosition()); };
    for (std::size_t i = rubbed_.size(); i < marks.size(); ++i) {
        const float radius = marks[i]->node().size().x / 2;
        const Vec2 here = centerOf(marks[i]);
        const Vec2 before = i > 0 ? centerOf(marks[i - 1]) : here;
        // With a radius of 20, marks less than 60 apart are joined. Otherwise both ends coincide
        // and the hole is round.
        rub(glm::distance(before, here) < longestJoin * radius ? before : here, here, radius);
        rubbed_.emplace_back(marks[i]);
        version_ = nextVersion();
    }
    painter.picture(painter.textures().dynamic(this, version_, bitmap_), rect, {Vec2(0), Vec2(1)}, {color});
}

void ScratchMask::rub(Vec2 from, Vec2 to, float radius) {
    const Rect rect = node().rect();
    const Vec2 texel = rect.size() / Vec2(bitmap_.width, bitmap_.height);
    const Rect reach = Rect{glm::min(from, to), glm::max(from, to)}.grown(radius).intersection(rect);
    const glm::ivec2 first = (reach.min - rect.min) / texel;
    // The far edge of the rectangle falls on index 640 of a bitmap 640 wide, hence the limit to
    // 639.
    const glm::ivec2 last =
        glm::min(glm::ivec2((reach.max - rect.min) / texel), {bitmap_.width - 1, bitmap_.height - 1});
    const Vec2 stroke = to - from;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 point = rect.min + (Vec2(x, y) + 0.5f) * texel - from;
            // The nearest point of the stroke, as a share from 0 to 1. The lower bound on the
            // divisor covers a stroke of no length.
            const float along =
                std::clamp(glm::dot(point, stroke) / std::max(glm::dot(stroke, stroke), 1e-6f), 0.f, 1.f);
            // Alpha fades over the outer two texels: 0 at two texels inside the radius, a half at
            // one, 1 at the radius itself.
            const float left =
                std::clamp((glm::distance(point, stroke * along) - radius) / (2 * texel.x) + 1, 0.f, 1.f);
            std::uint8_t& alpha = bitmap_.at(x, bitmap_.height - 1 - y).a;
            // The minimum keeps earlier holes and the picture's own transparency where strokes
            // overlap.
            alpha = std::min(alpha, static_cast<std::uint8_t>(left * 255));
        }
    }
}

} // namespace spellbough
