#pragma once

#include "engine/render/Image.h"

namespace spellbough {

/// Sizes a full-screen 9:16 image once for the shape of the screen.
class SetBgFitCanvas : public Component {
public:
    Handle<Image> imageBg;

    /// None on a screen of exactly 9:16, where the image keeps its size.
    static std::optional<Vec2> sizeFor(Vec2 screen);

private:
    void onStart() override;
};

} // namespace spellbough
