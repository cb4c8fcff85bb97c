#pragma once

#include "engine/render/Art.h"

#include <SDL.h>
#include <memory>

/// Ownership and error handling for SDL's objects. Only the engine's source files include this.
namespace spellbough::sdl {

struct Deleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// Throws std::runtime_error with SDL's reason after `what`.
[[noreturn]] void fail(const std::string& what);

template <class T>
Owned<T> own(T* made, const std::string& whatFailed) {
    if (!made) fail(whatFailed);
    return Owned<T>(made);
}

Bitmap toBitmap(SDL_Surface& surface);
Owned<SDL_Surface> toSurface(const Bitmap& bitmap);

} // namespace spellbough::sdl
