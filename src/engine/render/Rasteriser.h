#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sdl.h"

#include <array>
#include <unordered_map>

namespace spellbough {

/// Carries out a DrawList on a window.
class Rasteriser {
public:
    Rasteriser(SDL_Window& window, bool waitForDisplay);

    glm::ivec2 outputSize() const;
    bool supportsBlur() const { return SDL_RenderTargetSupported(renderer_.get()); }
    /// Uses up the list's texture changes.
    void draw(DrawList& list);
    void present() { SDL_RenderPresent(renderer_.get()); }
    Bitmap readPixels();

private:
    struct Texture {
        sdl::Owned<SDL_Texture> handle;
        glm::ivec2 size{0};
    };

    SDL_Texture* ensure(Texture& texture, glm::ivec2 size, SDL_TextureAccess access);
    void apply(const DrawList::TextureChange& change);
    void copy(SDL_Texture* source, SDL_Texture* target);
    void blur(const DrawList::Blur& effect);

    sdl::Owned<SDL_Renderer> renderer_;
    std::unordered_map<TextureId, Texture> textures_;
    /// The frame, while it is going to be blurred, and the two smaller pictures that the blur passes between.
    Texture frame_;
    std::array<Texture, 2> blurred_;
};

} // namespace spellbough
