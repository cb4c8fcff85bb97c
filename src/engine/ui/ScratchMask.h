#pragma once

#include "engine/render/Art.h"
#include "engine/render/Graphic.h"

namespace spellbough {

/// Rubs a round hole, as wide as its node, in a ScratchMask beside or above it.
class ScratchMark : public Component {};

/// A picture stretched over its node, with a hole wherever a ScratchMark lies below the node's parent. Marks made one
/// shortly after another are joined into a stroke.
class ScratchMask : public Graphic {
public:
    explicit ScratchMask(Art picture) : art_(picture) {}

    void paint(Painter& painter) override;

private:
    void rub(Vec2 from, Vec2 to, float radius);

    Art art_;
    Bitmap bitmap_;
    std::vector<Handle<ScratchMark>> rubbed_;
    std::uint64_t version_ = 0;
};

} // namespace spellbough
