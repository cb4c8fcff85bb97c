#pragma once

#include "engine/render/Font.h"
#include "engine/render/Graphic.h"

namespace spellbough {

/// UTF-8 text in the game's font, laid out in its node's rectangle and never clipped by it.
/// A rectangle with no width sets no limit, and the text is aligned on the node's position.
class Text : public Graphic {
public:
    enum class Fit {
        /// Breaks only at line ends, and shrinks until it fits.
        Shrink,
        /// Wraps, and shrinks if the rectangle has a height that is too small.
        Wrap,
    };

    explicit Text(std::string content = {}, float size = 48, Color tint = {});

    std::string text;
    /// When set, the lines are broken and placed as for this text, and each character of `text` is drawn where the
    /// character at the same position stands here. A typewriter gives it the whole text, so that what has been typed
    /// stands where it will stay.
    std::string layoutText;
    float fontSize;
    Fit fit = Fit::Shrink;
    /// A point of the rectangle, such as anchor::topLeft. A centred line has its capitals in the middle.
    Vec2 alignment = anchor::center;
    /// As a share of the font size.
    float letterSpacing = 0;
    float lineHeight = 1.25f;
    /// Added between a line feed and the line after it.
    float paragraphSpacing = 0;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// The shadow is drawn when its offset is not zero.
    Vec2 shadowOffset{0};
    Color shadowColor{0, 0, 0, 0.25f};

    Text& wrapped();
    Text& aligned(Vec2 point);
    Text& spaced(float share);
    Text& shadowed(Vec2 offset, Color tint = {0, 0, 0, 0.25f});

    /// What the laid-out text covers, in the node's space.
    Rect bounds();
    /// The font size after shrinking.
    float fittedSize();

    void paint(Painter& painter) override;

private:
    struct Settings {
        Rect rect;
        Vec2 alignment;
        float fontSize, letterSpacing, lineHeight, paragraphSpacing;
        Fit fit;
        bool operator==(const Settings&) const = default;
    };
    struct Line {
        std::size_t begin, end;
        float width;
    };

    void layOut();
    float breakLines(float widthInEms);
    float advance(std::size_t index, std::size_t lineEnd) const;

    std::string laidOutText_, laidOutLayoutText_;
    Settings laidOut_{};
    /// What the lines are made of, and what is drawn in their places.
    std::u32string codes_, shown_;
    std::vector<Line> lines_;
    std::vector<font::PlacedGlyph> placed_;
    Rect bounds_;
    float fittedSize_ = 0;
};

} // namespace spellbough
