/*
 * Turns SDL failures into exceptions and copies pixels between SDL surfaces and bitmaps, so that
 * neither keeps pointing into the other.
 */
#include "engine/render/Sdl.h"

#include <cstring>
#include <stdexcept>

namespace spellbough::sdl {

void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Bitmap toBitmap(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    // The surface's rows may be padded, hence its pitch; the bitmap's rows are packed.
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface.w * 4);
    return bitmap;
}

Owned<SDL_Surface> toSurface(const Bitmap& bitmap) {
    auto surface = own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32),
                       "cannot make a picture");
    // Rows of four-byte pixels need no padding, so one copy suffices.
    std::memcpy(surface->pixels, bitmap.pixels.data(), bitmap.pixels.size() * sizeof(Bitmap::Pixel));
    return surface;
}

} // namespace spellbough::sdl
