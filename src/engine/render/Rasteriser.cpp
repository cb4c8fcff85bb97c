/*
 * Turns a DrawList into SDL calls: texture changes are applied first, then the batches are drawn
 * in list order, each clipped to its own rectangle. Without blur they go straight to the window.
 * If a batch asks for blur and the renderer supports it, the whole frame is drawn into frame_,
 * where its pixels can be read back as a texture, and is copied to the window at the end. Showing
 * the result takes a separate call to present.
 */
#include "engine/render/Rasteriser.h"

#include <utility>

namespace spellbough {

Rasteriser::Rasteriser(SDL_Window& window, bool waitForDisplay)
    : renderer_(sdl::own(SDL_CreateRenderer(&window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0),
                         "cannot draw in the window")) {}

glm::ivec2 Rasteriser::outputSize() const {
    glm::ivec2 size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

SDL_Texture* Rasteriser::ensure(Texture& texture, glm::ivec2 size, SDL_TextureAccess access) {
    // A change of size replaces the texture by a new one without the old contents, and destroys
    // the old one, so pointers returned earlier for it no longer hold.
    if (std::exchange(texture.size, size) != size) {
        texture.handle = sdl::own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y),
                                  "cannot make a texture");
        SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_BLEND);
    }
    return texture.handle.get();
}

void Rasteriser::apply(const DrawList::TextureChange& change) {
    // A width of zero means that the texture is to be removed; erasing an id that was never stored
    // does nothing.
    if (change.size.x == 0) {
        textures_.erase(change.texture);
        return;
    }
    const Bitmap& bitmap = change.pixels;
    const SDL_Rect area{change.at.x, change.at.y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(ensure(textures_[change.texture], change.size, SDL_TEXTUREACCESS_STATIC), &area,
                      bitmap.pixels.data(), bitmap.width * 4);
}

void Rasteriser::draw(DrawList& list) {
    // Changes come before batches, because a batch may use a texture made in the same list, and
    // textures_.at throws for an unknown id.
    for (const auto& change : list.textureChanges) apply(change);
    list.textureChanges.clear();

    SDL_Renderer* renderer = renderer_.get();
    const bool blurs =
        supportsBlur() && std::ranges::any_of(list.batches, [](const auto& batch) { return batch.blur.has_value(); });
    if (blurs) SDL_SetRenderTarget(renderer, ensure(frame_, outputSize(), SDL_TEXTUREACCESS_TARGET));
    const glm::u8vec3 background = Vec3(list.background.r, list.background.g, list.background.b) * 255.f;
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer);

    for (const DrawList::Batch& batch : list.batches) {
        // Rounding both corners, rather than a corner and a size, lets neighbouring clips meet on
        // the same pixel: 10.4 to 20.6 becomes 10 to 21, which is 11 wide.
        const glm::ivec2 from = glm::round(batch.clip.min);
        const glm::ivec2 to = glm::round(batch.clip.max);
        const SDL_Rect clip{from.x, from.y, to.x - from.x, to.y - from.y};
        const DrawList::Vertex& first = list.vertices[batch.firstVertex];
        constexpr int stride = sizeof first;
        SDL_RenderSetClipRect(renderer, &clip);
        // The vertex pointers start at the batch's first vertex, so its indices count from there
        // and not from the start of the list.
        SDL_RenderGeometryRaw(renderer, textures_.at(batch.texture).handle.get(), &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                              batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount, sizeof(int));
        if (blurs && batch.blur) blur(*batch.blur);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    // This also makes the window the render target again, which a later frame without blur relies
    // on.
    if (blurs) copy(frame_.handle.get(), nullptr);
    SDL_RenderFlush(renderer);
}

void Rasteriser::copy(SDL_Texture* source, SDL_Texture* target) {
    SDL_SetRenderTarget(renderer_.get(), target);
    // blur leaves a reduced alpha on the textures it reads, which would make this copy
    // translucent.
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(renderer_.get(), source, nullptr, nullptr);
}

// Each pass averages shifted copies of the picture, and each shifts them further than the one before.
void Rasteriser::blur(const DrawList::Blur& effect) {
    const glm::ivec2 size = glm::max(frame_.size >> effect.downsample, 1);
    SDL_Texture* source = ensure(blurred_[0], size, SDL_TEXTUREACCESS_TARGET);
    SDL_Texture* target = ensure(blurred_[1], size, SDL_TEXTUREACCESS_TARGET);
    copy(frame_.handle.get(), source);
    for (int pass = 1; pass <= effect.iterations; ++pass) {
        // The unshifted copy goes underneath, for the edges that a shifted one leaves bare.
        copy(source, target);
        int copies = 0;
        for (const Vec2 tap : *effect.taps) {
            const Vec2 shift = tap * effect.spread * static_cast<float>(pass) / 2.f;
            const SDL_FRect area{shift.x, shift.y, static_cast<float>(size.x), static_cast<float>(size.y)};
            // The nth copy gets an alpha of 1/n, which gives all copies so far equal weight: for
            // four taps, 255, 127, 85 and 63.
            SDL_SetTextureAlphaMod(source, static_cast<Uint8>(255 / ++copies));
            SDL_RenderCopyF(renderer_.get(), source, nullptr, &area);
        }
        // After the swap, source holds the newest result, and with no iterations it is just the
        // shrunken frame. Copying it back leaves frame_ as the target, so later batches land sharp
        // on top of the blur.
        std::swap(source, target);
    }
    copy(source, frame_.handle.get());
}

// Call this between draw and present, since SDL leaves the back buffer undefined after presenting.
Bitmap Rasteriser::readPixels() {
    const glm::ivec2 size = outputSize();
    Bitmap bitmap(size.x, size.y);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), size.x * 4) != 0) {
        sdl::fail("cannot read the frame back");
    }
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

} // namespace spellbough
