#pragma once

#include "engine/render/Art.h"
#include "engine/render/Graphic.h"

namespace spellbough {

/// Fills its node's rectangle with a picture, or without one with a smooth-edged shape of plain colour.
/// It is the sprite of the world as well as the image of the interface.
///
///     node.add<Image>("icon/back", ink);             // assets/art/icon/back.svg, tinted
///     node.add<Image>(cream).rounded(40);            // a card
///     node.add<Image>(gold).circle().outlined(8);    // a ring
class Image : public Graphic {
public:
    enum class Fit { Stretch, Contain, Cover };
    enum class Fill { FromLeft, FromBottom, Clockwise };

    explicit Image(Color tint = {}) { color = tint; }
    explicit Image(Art picture, Color tint = {}) : art(picture) { color = tint; }

    Image& rounded(float cornerRadius);
    /// Rounded as far as the rectangle allows: a circle or a pill.
    Image& circle();
    Image& outlined(float width);
    /// Blurs a shape's edge over this width, for shadows and glows.
    Image& soft(float width);
    /// Shades down to this tint at the bottom edge.
    Image& shadedTo(Color bottom);
    Image& fitted(Fit how);

    Art art;
    Fit fit = Fit::Contain;
    /// Nine-slice: this much of each edge of the picture keeps its size.
    float border = 0;
    /// Rounds a picture's corners too.
    float radius = 0;
    float stroke = 0;
    float softness = 0;
    std::optional<Color> bottomColor;
    /// The share that is drawn. A rounded shape filled from a side shrinks and keeps its round ends.
    float fillAmount = 1;
    Fill fill = Fill::FromLeft;

    void paint(Painter& painter) override;
};

} // namespace spellbough
