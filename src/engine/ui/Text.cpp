/*
 * Lays out text lazily: painting, bounds and fittedSize all go through layOut, which returns at
 * once if nothing that affects positions has changed. Otherwise it decodes the strings, breaks
 * lines at shrinking font sizes until the block fits, and stores a position for each glyph. Widths
 * and heights are in ems until a size is settled, so one set of measurements serves any size.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"

#include <bit>
#include <limits>

namespace spellbough {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float shrinkStep = 0.94f;

/// A byte that is not part of a well-formed character becomes a question mark.
void decode(std::string_view text, std::u32string& codes) {
    codes.clear();
    for (std::size_t i = 0; i < text.size();) {
        // The leading ones give the length: none for ASCII, two to four for a longer character,
        // one for a stray continuation byte. The bytes C3 A9 give 3, then 3 * 64 + 41 = 233, which
        // is é.
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7fU >> length);
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            code = code << 6U | (text[i++] & 0x3f);
        // A character cut short gives a single question mark, and the byte that broke it off is
        // read afresh as a lead.
        if (length == 1 || length > 4 || missing > 0) code = U'?';
        // Dropping carriage returns makes CR LF one line feed. Other control characters, such as
        // tabs, become spaces.
        if (code != U'\r') codes.push_back(code < U' ' && code != U'\n' ? U' ' : code);
    }
}

} // namespace

Text::Text(std::string content, float size, Color tint) : text(std::move(content)), fontSize(size) {
    color = tint;
}

Text& Text::wrapped() {
    fit = Fit::Wrap;
    return *this;
}

Text& Text::aligned(Vec2 point) {
    alignment = point;
    return *this;
}

Text& Text::spaced(float share) {
    letterSpacing = share;
    return *this;
}

Text& Text::shadowed(Vec2 offset, Color tint) {
    shadowOffset = offset;
    shadowColor = tint;
    return *this;
}

Rect Text::bounds() {
    layOut();
    return bounds_;
}

float Text::fittedSize() {
    layOut();
    return fittedSize_;
}

float Text::advance(std::size_t index, std::size_t lineEnd) const {
    const float own = font::advance(codes_[index]);
    // The last character of a line gets neither kerning nor spacing, so that the line's width ends
    // with its glyph.
    return index + 1 < lineEnd ? own + font::kerning(codes_[index], codes_[index + 1]) + letterSpacing : own;
}

/// Fills `lines_` and returns the widest. A word longer than a line is left whole.
float Text::breakLines(float widthInEms) {
    lines_.clear();
    float widest = 0;
    // The bound is inclusive, so empty text still gives one empty line, and so does a line feed at
    // the very end. layOut relies on there being at least one.
    for (std::size_t begin = 0; begin <= codes_.size();) {
        const std::size_t paragraphEnd = std::min(codes_.find(U'\n', begin), codes_.size());
        std::optional<Line> fitting;
        float width = 0;
        for (std::size_t i = begin; i <= paragraphEnd; ++i) {
            if (i == paragraphEnd || codes_[i] == U' ') {
                // The first possible break is accepted at any width, which leaves an overlong word
                // whole. Later ones replace it until one is too wide, and the line then ends at
                // the last that fitted.
                if (fitting && width > widthInEms) break;
                fitting = {begin, i, width};
            }
            if (i < paragraphEnd) width += advance(i, paragraphEnd);
        }
        lines_.push_back(fitting.value());
        widest = std::max(widest, lines_.back().width);
        // Skips the space or line feed that ended the line.
        begin = lines_.back().end + 1;
    }
    return widest;
}

void Text::layOut() {
    const Settings settings{node().rect(), alignment, fontSize, letterSpacing, lineHeight, paragraphSpacing, fit};
    // Colours, outline and shadow are not compared, since they move no glyph.
    if (settings == laidOut_ && text == laidOutText_ && layoutText == laidOutLayoutText_) return;
    laidOut_ = settings;
    laidOutText_ = text;
    laidOutLayoutText_ = layoutText;
    decode(text, shown_);
    if (layoutText.empty()) {
        codes_ = shown_;
    } else {
        decode(layoutText, codes_);
    }

    const Vec2 given = settings.rect.size();
    // Without a width the height sets no limit either.
    const Vec2 room{given.x > 0 ? given.x : unlimited, given.x > 0 && given.y > 0 ? given.y : unlimited};
    const float paragraphGaps = paragraphSpacing * static_cast<float>(std::ranges::count(codes_, U'\n'));
    Vec2 block;
    for (fittedSize_ = fontSize;; fittedSize_ *= shrinkStep) {
        block.x = breakLines(fit == Fit::Wrap ? room.x / fittedSize_ : unlimited);
        // Three lines at a line height of 1.25 make 3.5 ems, so a height of 140 allows a size of
        // 40.
        block.y = 1 + lineHeight * static_cast<float>(lines_.size() - 1) + paragraphGaps;
        const float largest = std::min(room.x / std::max(block.x, 0.01f), room.y / block.y);
        // Here the breaks do not depend on the size, so the largest size that fits is exact and
        // the loop ends. Wrapped lines may break differently at each size, so they shrink by
        // steps, down to about a twentieth of the font size.
        if (fit == Fit::Shrink || lines_.size() == 1) fittedSize_ = std::min(fittedSize_, largest);
        // Put this way round, a size that is not a number ends the search too.
        if (!(fittedSize_ > largest && fittedSize_ >= fontSize / 20)) break;
    }

    block *= fittedSize_;
    bounds_.min = settings.rect.min + (given - block) * alignment;
    bounds_.max = bounds_.min + block;
    placed_.clear();
    // The first line is one em high with its capitals centred in it. If capitals were 0.7 em high,
    // the baseline would lie 0.85 em below the top.
    float baseline = bounds_.max.y - fittedSize_ * (1 + font::capHeight()) / 2;
    for (const Line& line : lines_) {
        float x = bounds_.min.x + (block.x - line.width * fittedSize_) * alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Positions come from `codes_` and glyphs from `shown_`, which may be shorter while
            // text is being typed.
            if (i < shown_.size() && shown_[i] != U' ' && shown_[i] != U'\n')
                placed_.push_back({shown_[i], {x, baseline}});
            x += advance(i, line.end) * fittedSize_;
        }
        // For the last line `end` may equal the length, where a string's operator[] yields a null
        // character.
        baseline -= (lineHeight + (codes_[line.end] == U'\n' ? paragraphSpacing : 0)) * fittedSize_;
    }
}

void Text::paint(Painter& painter) {
    layOut();
    if (placed_.empty() || !painter.isVisible(bounds_.grown(fittedSize_ / 2))) return;
    if (shadowOffset != Vec2(0)) {
        // Scaled by the text's own alpha, so that fading the colour fades shadow and outline too.
        const Color shadow = shadowColor.withAlpha(shadowColor.a * color.a);
        painter.glyphs(placed_, shadowOffset, fittedSize_, outlineWidth, shadow);
    }
    if (outlineWidth > 0) {
        painter.glyphs(placed_, Vec2(0), fittedSize_, outlineWidth, outlineColor.withAlpha(outlineColor.a * color.a));
    }
    painter.glyphs(placed_, Vec2(0), fittedSize_, 0, color);
}

} // namespace spellbough
