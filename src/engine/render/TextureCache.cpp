/*
 * Answers requests for pictures, glyphs and corners with regions of textures, and queues the
 * pixels as texture changes in a list that the caller owns. Small things are packed in rows on
 * shared atlas pages and found again by key, while large pictures and changing pixels get a
 * texture each. beginFrame has to run before a frame's requests: it makes room, takes in a
 * worker's result and advances frame_, against which the age of entries is measured. Because it
 * may empty the atlas, regions must be asked for again in every frame.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/Font.h"

#include <array>
#include <utility>

namespace spellbough {
namespace {

constexpr int pageSize = 2048;
/// The atlas starts afresh once it has spilled beyond this many pages, unless one frame needs more.
constexpr std::size_t usualPages = 2;
constexpr int largestInAtlas = 724;
/// Art drawn at least this large, in canvas units, is scenery.
constexpr float largeArtSize = 1000;
constexpr float largestThumbnail = 400;
constexpr int smallestThumbnail = 128;
/// From this size a picture takes milliseconds to rasterise.
constexpr int smallestSlow = 256;
// This limits the workers for atlas pictures; those for large pictures are not counted.
constexpr std::size_t mostJobs = 3;
constexpr int largestTexture = 2880;
/// Off-screen large pictures that are kept, the most recently seen first.
constexpr std::size_t spareLargePictures = 3;

/// Below this, things are rasterised larger than they are shown, which keeps them sharp between whole pixels.
constexpr float largestOversampled = 128;
// Steps grow by a factor of about 1.4. They must stay in ascending order, because rasterSize takes
// the first that is large enough and anySizeOf searches from the end for the most detail.
constexpr std::array sizeSteps{4, 6, 8, 11, 16, 23, 32, 45, 64, 91, 128, 181, 256, 362, 512, largestInAtlas};

// The size has the low 16 bits to itself, so it must stay below 65536.
std::uint64_t keyOf(Art art, int size) {
    return art.id() << 16U | static_cast<unsigned>(size);
}

std::future<Bitmap> rasteriseOnWorker(Art art, int width) {
    // The launch policy matters: a deferred task would never be reported as ready by isReady.
    return std::async(std::launch::async, [art, width] { return art.rasterise(width); });
}

bool isReady(const std::future<Bitmap>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool isBusy(const std::future<Bitmap>& result) {
    return result.valid() && !isReady(result);
}

std::uint8_t coverage(float share) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.f, 1.f) * 255));
}

// Texel (0, 0) is the centre. Depth is the distance inside the nearest outline, and the outline
// itself gets half coverage. With a radius of 64 and an edge of 1.4, coverage falls to zero at a
// distance of 64.7.
Bitmap drawCorner(int size, float radius, float stroke, float edge, bool soft) {
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float distance = glm::length(Vec2(x, y));
            const float depth =
                stroke > 0 ? std::min(radius - distance, distance - radius + stroke) : radius - distance;
            const float share = depth / edge + 0.5f;
            bitmap.at(x, y).a = coverage(soft ? glm::smoothstep(0.f, 1.f, share) : share);
        }
    }
    return bitmap;
}

} // namespace

int TextureCache::rasterSize(float pixels) {
    // For example, 20 pixels want 28 and get 32, 100 want 128, and 200 are past the oversampling
    // and get 256. Anything beyond the last step gets 724.
    const float wanted = std::max(pixels, std::min(pixels * 1.4f, largestOversampled));
    for (const int step : sizeSteps) {
        if (static_cast<float>(step) >= wanted) return step;
    }
    return sizeSteps.back();
}

void TextureCache::beginFrame(Frame kind, float largeArtScale) {
    frameKind_ = kind;
    largeArtScale_ = largeArtScale;
    // A frame that needs many pages all by itself must keep them, or everything would be rasterised in every frame.
    if (frame_ == clearedAt_ + 1) pageLimit_ = std::max(usualPages, pages_.size() + 1);
    // Between scenes the pause goes unnoticed, so that is the time to make room.
    const bool nearlyFull = pages_.size() >= usualPages && pageHeightUsed_ > pageSize * 2 / 3;
    // The limit was measured in the frame after the last clearing: if that one frame filled 4
    // pages, the limit is 5 and the sixth page causes the next clearing.
    if (pages_.size() > pageLimit_ || (kind == Frame::FirstOfScene && nearlyFull)) clearAtlas();
    // This comes after the clearing, which would otherwise throw away the picture just packed.
    collectJobs();

    // frame_ still has the number of the frame that has ended, so an older entry was not asked for
    // in it.
    std::erase_if(dynamic_, [this](const auto& entry) {
        if (entry.second.lastUsed < frame_) release(entry.second);
        return entry.second.lastUsed < frame_;
    });
    const auto isSpare = [this](const auto& entry) { return entry.second.lastUsed < frame_; };
    if (static_cast<std::size_t>(std::ranges::count_if(largePictures_, isSpare)) > spareLargePictures) {
        const auto oldest =
            std::ranges::min_element(largePictures_, {}, [](const auto& entry) { return entry.second.lastUsed; });
        // Dropping a worker's result would wait for it.
        if (!isBusy(oldest->second.pending)) {
            release(oldest->second);
            largePictures_.erase(oldest);
        }
    }
    ++frame_;
}

void TextureCache::clearAtlas() {
    for (const TextureId page : pages_) release({.region = {.texture = page}});
    pages_.clear();
    clearedAt_ = frame_;
    shelves_.clear();
    pictures_.clear();
    glyphs_.clear();
    corners_.clear();
    wedge_.reset();
}

TextureCache::Shelf& TextureCache::shelfFor(glm::ivec2 size) {
    for (Shelf& shelf : shelves_) {
        // A box 20 high accepts shelves from 20 to 38 high, so that little height is wasted.
        // Shelves on earlier pages are still considered.
        const bool snug = size.y <= shelf.height && shelf.height <= size.y * 3 / 2 + 8;
        if (snug && shelf.used + size.x <= pageSize) return shelf;
    }
    const int height = (size.y + 7) / 8 * 8;
    if (pages_.empty() || pageHeightUsed_ + height > pageSize) {
        pages_.push_back(++lastTexture_);
        pageHeightUsed_ = 0;
    }
    shelves_.push_back({pages_.back(), pageHeightUsed_, height, 0});
    pageHeightUsed_ += height;
    return shelves_.back();
}

TextureCache::Region TextureCache::pack(const Bitmap& bitmap) {
    // The edge pixels are repeated outward, so that filtering never picks up a neighbour.
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            padded.at(x, y) =
                bitmap.at(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
        }
    }
    Shelf& shelf = shelfFor({padded.width, padded.height});
    const glm::ivec2 at{shelf.used, shelf.y};
    shelf.used += padded.width;
    // The size given is that of the whole page, not of the piece: Rasteriser would replace the
    // page by an empty one if the size differed.
    changes_.push_back({shelf.page, glm::ivec2(pageSize), at, std::move(padded)});

    const Vec2 size(bitmap.width, bitmap.height);
    // The region leaves out the border: a bitmap 30 wide packed at 100 takes up 32 texels, and its
    // region starts at 101.
    const Vec2 corner = Vec2(at) + 1.f;
    return {shelf.page, {corner / float{pageSize}, (corner + size) / float{pageSize}}, size};
}

TextureCache::Region TextureCache::picture(Art art, float pixelWidth) {
    const Vec2 size = art.size();
    const float longSide = std::max(size.x, size.y);
    // Steps measure the longer side. Art of 100 by 200 shown 50 wide counts as 100 pixels, gets
    // step 128 and is rasterised 64 wide.
    const float pixels = pixelWidth * longSide / size.x;
    if (longSide >= largeArtSize && pixels > largestThumbnail) return largePicture(art, pixelWidth);

    const bool isThumbnail = longSide >= largeArtSize;
    // Only glows and rays are shown far larger than they were drawn, and they have no detail to gain.
    const float useful = std::max(2 * longSide * largeArtScale_, float{smallestSlow});
    const int step = std::max(rasterSize(std::min(pixels, useful)), isThumbnail ? smallestThumbnail : 0);
    const std::uint64_t key = keyOf(art, step);
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;

    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(step) * size.x / longSide)));
    // Other pictures are rasterised at once unless a different size can stand in, so they are
    // never missing. A thumbnail may be blank until its worker is done. When all jobs are taken, a
    // later request tries again.
    const bool canWait = isThumbnail || (step >= smallestSlow && anySizeOf(art));
    if (!canWait || frameKind_ == Frame::Still) return pictures_[key] = pack(art.rasterise(width));
    if (jobs_.size() < mostJobs && std::ranges::find(jobs_, key, &Job::key) == jobs_.end()) {
        jobs_.push_back({key, rasteriseOnWorker(art, width)});
    }
    return standInFor(art);
}

std::optional<TextureCache::Region> TextureCache::anySizeOf(Art art) const {
    for (auto step = sizeSteps.rbegin(); step != sizeSteps.rend(); ++step) {
        if (const auto known = pictures_.find(keyOf(art, *step)); known != pictures_.end()) return known->second;
    }
    return std::nullopt;
}

TextureCache::Region TextureCache::standInFor(Art art) {
    if (const auto other = anySizeOf(art)) return *other;
    // The wedge's corner is clear.
    const Vec2 clear = wedge().atTexel(Vec2(0.5f));
    // A region without area on a clear texel draws nothing.
    return {wedge().texture, {clear, clear}, Vec2(1)};
}

void TextureCache::collectJobs() {
    // At most one result is packed in a frame, which spreads the cost. A still frame may have
    // rasterised the same key in the meantime, and then the result is dropped.
    const auto job = std::ranges::find_if(jobs_, isReady, &Job::result);
    if (job == jobs_.end()) return;
    if (!pictures_.contains(job->key)) pictures_[job->key] = pack(job->result.get());
    jobs_.erase(job);
}

int TextureCache::coveringWidth(Art art) const {
    return std::clamp(static_cast<int>(std::ceil(art.size().x * largeArtScale_)), 1, largestTexture);
}

TextureCache::Region TextureCache::largePicture(Art art, float pixelWidth) {
    // Scenery is soft, so it bears this much magnifying before it is worth drawing again.
    constexpr float tolerableZoom = 2;
    Whole& whole = largePictures_[art.id()];
    whole.lastUsed = frame_;
    const auto collect = [&] {
        // Outside running frames, get waits for the worker. It also leaves the future invalid,
        // which marks that no work is pending.
        if (whole.pending.valid() && (frameKind_ != Frame::Running || isReady(whole.pending)))
            upload(whole, whole.pending.get());
    };
    collect();
    const float wanted = std::min(pixelWidth, float{largestTexture});
    const auto covering = static_cast<float>(coveringWidth(art));
    const float has = whole.region.size.x;
    // With a covering width of 1920, a texture 1920 wide still serves at 2880, but one 1000 wide
    // is redone for 1920, as 1200 falls short. A new entry has width 0 and so starts a worker.
    if (!whole.pending.valid() && (has * tolerableZoom < wanted || has * 1.2f < std::min(wanted, covering))) {
        whole.pending = rasteriseOnWorker(art, static_cast<int>(std::max(wanted, covering)));
        collect();
    }
    return whole.region.texture != 0 ? whole.region : standInFor(art);
}

void TextureCache::prefetch(Art art) {
    const auto [entry, isNew] = largePictures_.try_emplace(art.id());
    entry->second.lastUsed = frame_;
    // The pixels are not uploaded here but when the picture is first requested.
    if (isNew) entry->second.pending = rasteriseOnWorker(art, coveringWidth(art));
}

bool TextureCache::isPrefetching() const {
    return std::ranges::any_of(largePictures_, [](const auto& entry) { return isBusy(entry.second.pending); });
}

void TextureCache::upload(Whole& whole, Bitmap bitmap) {
    const glm::ivec2 size{bitmap.width, bitmap.height};
    // Ids start at 1, so 0 means that there is no texture yet. A new size keeps the id.
    const TextureId texture = whole.region.texture != 0 ? whole.region.texture : ++lastTexture_;
    whole.region = {texture, {Vec2(0), Vec2(1)}, size};
    changes_.push_back({texture, size, {0, 0}, std::move(bitmap)});
}

void TextureCache::release(const Whole& whole) {
    const TextureId texture = whole.region.texture;
    // Uploads still queued are dropped, and the change without a size then removes the texture. A
    // picture that never arrived has id 0, whose removal has no effect.
    std::erase_if(changes_, [texture](const auto& change) { return change.texture == texture; });
    changes_.push_back({texture});
}

TextureCache::Region TextureCache::dynamic(const void* owner, std::uint64_t version, const Bitmap& bitmap) {
    Whole& whole = dynamic_[owner];
    whole.lastUsed = frame_;
    // Any different version uploads, not just a higher one. New entries hold version 0, so callers
    // have to start from another number.
    if (std::exchange(whole.version, version) != version) upload(whole, bitmap);
    return whole.region;
}

const TextureCache::Glyph& TextureCache::glyph(char32_t code, int size, int outline) {
    // The outline has the low 16 bits, the size the 16 above and the character the upper half.
    const std::uint64_t key = std::uint64_t{code} << 32U | static_cast<unsigned>(size << 16 | outline);
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (!isNew) return entry->second;
    if (const auto drawn = font::rasterise(code, size, outline); drawn.bitmap.width > 0) {
        const Region region = pack(drawn.bitmap);
        const Vec2 lowerLeft = drawn.corner - Vec2(0, region.size.y);
        const auto em = static_cast<float>(size);
        entry->second = {region, {lowerLeft / em, (lowerLeft + region.size) / em}};
    }
    // A glyph without pixels, such as a space, stays in the map with texture 0, so it is not
    // rasterised again.
    return entry->second;
}

const TextureCache::Corner& TextureCache::corner(float pixelRadius, float stroke, float softness) {
    // A blurred edge looks no better for being drawn wider than this.
    constexpr float widestBlur = 24;
    constexpr float strokeSteps = 128;
    constexpr float softnessSteps = 16;
    // Rounding up keeps a thin stroke from becoming 0, which would mean a disc. A stroke of 0.1
    // becomes 13 of 128 steps.
    const auto strokeKey = static_cast<unsigned>(std::ceil(stroke * strokeSteps));
    const auto softnessKey = static_cast<unsigned>(std::ceil(softness * softnessSteps));
    const int size =
        std::min(rasterSize(softness > 0 ? std::min(pixelRadius, widestBlur / softness) : pixelRadius), 512);
    const std::uint64_t key = std::uint64_t{strokeKey} << 32U | softnessKey << 16U | static_cast<unsigned>(size);
    const auto [entry, isNew] = corners_.try_emplace(key);
    if (!isNew) return entry->second;

    const auto radius = static_cast<float>(size);
    const float edge = std::max(radius * static_cast<float>(softnessKey) / softnessSteps, 1.4f);
    // The reach goes past the faded edge, so the outermost texels are clear: a hard disc of radius
    // 64 reaches 66.
    const float reach = std::ceil(radius + edge / 2 + 0.5f);
    const float ring = radius * static_cast<float>(strokeKey) / strokeSteps;
    const Region region = pack(drawCorner(static_cast<int>(reach) + 1, radius, ring, edge, softness > 0));
    entry->second = {region.texture, region.atTexel(Vec2(0.5f)), region.atTexel(Vec2(reach + 0.5f)), reach / radius};
    return entry->second;
}

const TextureCache::Region& TextureCache::wedge() {
    if (wedge_) return *wedge_;
    constexpr int middle = wedgeRows / 2 + 2;
    Bitmap bitmap(2 * middle + 1, wedgeRows + 1);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const auto width = static_cast<float>(y);
            // Coverage in row n adds up to n: row 4 has three full texels and a half one on either
            // side. Capping at the width keeps row 0 empty, whose middle would otherwise be half
            // covered.
            bitmap.at(x, y).a = coverage(std::min(width, width / 2 + 0.5f - static_cast<float>(std::abs(x - middle))));
        }
    }
    return wedge_.emplace(pack(bitmap));
}

} // namespace spellbough
