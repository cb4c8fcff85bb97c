/*
 * Measures text as shares of the font size and turns single glyphs into cropped bitmaps. The
 * measuring functions share one face opened at a large fixed size, and `advance` and `kerning`
 * keep each result for the life of the program. Rasterising has a face of its own, because it
 * changes size and outline on every call and would otherwise spoil the measures.
 */
#include "engine/render/Font.h"

#include "engine/platform/Resources.h"
#include "engine/render/Sdl.h"

#include <SDL_ttf.h>
#include <array>
#include <unordered_map>

namespace spellbough::font {
namespace {

/// Large enough that whole-pixel measures are exact to the eye at any size.
constexpr int measuringSize = 1000;

// The library counts its initialisations, so the two instances can each start and quit it.
class Face {
public:
    Face() {
        if (TTF_Init() != 0) sdl::fail("cannot start the font library");
        font_ = TTF_OpenFont(resources::require("font.ttf").c_str(), measuringSize);
        if (!font_) sdl::fail("cannot open the font");
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* get() const { return font_; }

private:
    TTF_Font* font_;
};

TTF_Font* measuringFace() {
    static const Face face;
    return face.get();
}

// A missing character is both measured and drawn as a question mark, so the two agree.
char32_t drawable(char32_t code) {
    return TTF_GlyphIsProvided32(measuringFace(), code) ? code : U'?';
}

/// Between two upright capitals, so that nothing overhangs the ends.
int framedWidth(char32_t first, char32_t second = 0) {
    // Room for four letters and the terminating zero. A zero code is left out, so `framedWidth(0)`
    // measures just the two capitals.
    std::array<Uint16, 5> text{'H'};
    std::size_t length = 1;
    for (const char32_t code : {first, second, U'H'}) {
        if (code != 0) text.at(length++) = static_cast<Uint16>(code);
    }
    int width = 0;
    TTF_SizeUNICODE(measuringFace(), text.data(), &width, nullptr);
    return width;
}

} // namespace

float advance(char32_t code) {
    static std::unordered_map<char32_t, float> known;
    const auto [entry, isNew] = known.try_emplace(code);
    if (isNew) {
        int width = 0;
        TTF_GlyphMetrics32(measuringFace(), drawable(code), nullptr, nullptr, nullptr, nullptr, &width);
        entry->second = static_cast<float>(width) / measuringSize;
    }
    return entry->second;
}

// The font keeps its pairs in a table that only text shaping reads, so they are measured from shaped text.
float kerning(char32_t first, char32_t second) {
    // This limit also keeps the narrowing to Uint16 lossless and the packed key unique.
    constexpr char32_t lastKerned = 0x17f;
    if (first > lastKerned || second > lastKerned) return 0;
    static std::unordered_map<std::uint32_t, float> known;
    const auto [entry, isNew] = known.try_emplace(first << 16U | second);
    if (isNew) {
        // The frame and both letters cancel, leaving the pair's change: 2550 - 2000 - 2000 + 1400
        // gives -50, which is -0.05 of the font size.
        const int change = framedWidth(first, second) - framedWidth(first) - framedWidth(second) + framedWidth(0);
        entry->second = static_cast<float>(change) / measuringSize;
    }
    return entry->second;
}

float capHeight() {
    static const float height = [] {
        int top = 0;
        TTF_GlyphMetrics32(measuringFace(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
        return static_cast<float>(top) / measuringSize;
    }();
    return height;
}

GlyphBitmap rasterise(char32_t code, int pixelSize, int outline) {
    static const Face face;
    code = drawable(code);
    // The face still carries the outline of the previous call, and `left` and `top` must be the
    // bare glyph's.
    TTF_SetFontOutline(face.get(), 0);
    TTF_SetFontSize(face.get(), pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face.get(), code, &left, nullptr, nullptr, &top, nullptr);
    TTF_SetFontOutline(face.get(), outline);
    const sdl::Owned<SDL_Surface> surface(TTF_RenderGlyph32_Blended(face.get(), code, {255, 255, 255, 255}));
    if (!surface) return {};

    const Bitmap line = sdl::toBitmap(*surface);
    glm::ivec2 min{line.width, line.height};
    glm::ivec2 max{-1};
    for (int y = 0; y < line.height; ++y) {
        for (int x = 0; x < line.width; ++x) {
            if (line.at(x, y).a == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    // A glyph without a covered pixel, such as a space, leaves `max` at -1.
    if (max.x < 0) return {};

    // The corner undoes the surface's own offsets: with a baseline of 40, a first covered row of
    // 10 and an outline of 3, it lies 40 - 10 + 3 + 1 = 34 above the pen.
    const int baseline = std::max(TTF_FontAscent(face.get()), top);
    GlyphBitmap glyph{Bitmap(max.x - min.x + 3, max.y - min.y + 3),
                      Vec2(std::min(left, 0) + min.x - outline - 1, baseline - min.y + outline + 1)};
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) glyph.bitmap.at(x - min.x + 1, y - min.y + 1).a = line.at(x, y).a;
    }
    return glyph;
}

} // namespace spellbough::font
