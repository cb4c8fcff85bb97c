#pragma once

#include "engine/render/Art.h"

/// The game's one typeface. Measures are shares of the font size and need no display.
namespace spellbough::font {

float advance(char32_t code);
float kerning(char32_t first, char32_t second);
float capHeight();

struct PlacedGlyph {
    char32_t code;
    /// On the baseline.
    Vec2 pen;
};

struct GlyphBitmap {
    Bitmap bitmap;
    /// Of the bitmap's top left corner from the pen, in pixels, y upward.
    Vec2 corner{0};
};

/// White, cropped, with a clear pixel all round. With an outline it is the stroke of that width around the glyph.
GlyphBitmap rasterise(char32_t code, int pixelSize, int outline);

} // namespace spellbough::font
