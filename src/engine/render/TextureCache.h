#pragma once

#include "engine/render/DrawList.h"

#include <future>
#include <unordered_map>

namespace spellbough {

/// Rasterises pictures, glyphs and corners at the size they appear on screen and remembers where they are. Small
/// things share atlas pages, so that a whole interface is a few draw calls; a large picture has its own texture.
class TextureCache {
public:
    struct Region {
        TextureId texture = 0;
        /// `min` is the top left.
        Rect uv;
        /// In texels.
        Vec2 size{0};

        Vec2 at(Vec2 share) const { return uv.min + (uv.max - uv.min) * share; }
        Vec2 atTexel(Vec2 texel) const { return at(texel / size); }
    };
    struct Glyph {
        Region region;
        /// Around the pen, as shares of the font size.
        Rect box;
    };
    /// A quarter of a disc or a ring, with its centre at `centerUv`.
    struct Corner {
        TextureId texture;
        Vec2 centerUv, outerUv;
        /// How far `outerUv` lies from the centre, in radii.
        float reach;
    };

    /// Row n of the wedge is a line n texels wide with smooth edges, centred in the row.
    static constexpr int wedgeRows = 64;

    explicit TextureCache(std::vector<DrawList::TextureChange>& changes) : changes_(changes) {}

    /// What is slow to rasterise goes to a worker, and another size of it, or nothing, stands in meanwhile.
    /// A scene's first frame waits for its scenery, and a still picture for everything.
    enum class Frame { Running, FirstOfScene, Still };

    /// `largeArtScale` is the pixels to a unit of a picture that covers the screen.
    void beginFrame(Frame kind, float largeArtScale);

    /// The size to rasterise at for something `pixels` large. Sizes come in steps, so that an animation reuses them.
    static int rasterSize(float pixels);

    Region picture(Art art, float pixelWidth);
    const Glyph& glyph(char32_t code, int size, int outline);
    /// `stroke` (0 for a disc) and `softness` are shares of the radius.
    const Corner& corner(float pixelRadius, float stroke, float softness);
    const Region& wedge();
    /// A texture for pixels that change. It is kept for as long as it is asked for in every frame.
    Region dynamic(const void* owner, std::uint64_t version, const Bitmap& bitmap);

    void prefetch(Art art);
    bool isPrefetching() const;

private:
    struct Shelf {
        TextureId page;
        int y, height, used;
    };
    struct Whole {
        Region region;
        std::uint64_t version = 0;
        long long lastUsed = 0;
        std::future<Bitmap> pending;
    };
    struct Job {
        std::uint64_t key;
        std::future<Bitmap> result;
    };

    std::optional<Region> anySizeOf(Art art) const;
    Region standInFor(Art art);
    void collectJobs();
    Region pack(const Bitmap& bitmap);
    Shelf& shelfFor(glm::ivec2 size);
    void clearAtlas();
    Region largePicture(Art art, float pixelWidth);
    int coveringWidth(Art art) const;
    void upload(Whole& whole, Bitmap bitmap);
    void release(const Whole& whole);

    std::vector<DrawList::TextureChange>& changes_;
    std::vector<TextureId> pages_;
    std::vector<Shelf> shelves_;
    int pageHeightUsed_ = 0;
    std::size_t pageLimit_ = 0;
    long long clearedAt_ = 0;
    std::unordered_map<std::uint64_t, Region> pictures_;
    std::vector<Job> jobs_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, Corner> corners_;
    std::optional<Region> wedge_;
    std::unordered_map<std::size_t, Whole> largePictures_;
    std::unordered_map<const void*, Whole> dynamic_;
    TextureId lastTexture_ = 0;
    long long frame_ = 0;
    Frame frameKind_ = Frame::Still;
    float largeArtScale_ = 1;
};

} // namespace spellbough
