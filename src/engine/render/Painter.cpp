/*
 * Walks the scene once a frame and gathers its triangles into a list of batches. For each pass and
 * item it sets the clip, opacity and space that the drawing functions read, then lets the item's
 * graphics paint. Those functions get their buffer space from `reserve`, which extends the last
 * batch or opens a new one when texture or clip changes.
 */
#include "engine/render/Painter.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/CameraBlur.h"

namespace spellbough {
namespace {

/// A placement or a size that is not a number would be rasterised at the largest size there is, and then not show.
bool isDrawable(const Affine& space, Vec2 size) {
    // The sum stops being finite as soon as either coordinate does, so one test covers both.
    const Vec2 corner = space(size);
    return std::isfinite(corner.x + corner.y);
}

} // namespace

void Painter::paintScene(const Affine& toWindow, bool still) {
    toWindow_ = toWindow;
    const Rect screen{Vec2(0), engine().screenSize()};
    using Frame = TextureCache::Frame;
    const bool isNewScene = std::exchange(sceneCamera_, Camera::main()) != Camera::main();
    const Frame live = isNewScene ? Frame::FirstOfScene : Frame::Running;
    textures_.beginFrame(still ? Frame::Still : live, toWindow.x.x * screen.max.y / referenceScreen.y);
    // The vertex and index buffers keep their size; with no batches left, `reserve` fills them
    // from the start again.
    list_.batches.clear();
    list_.background = {0, 0, 0, 1};
    // Lives until the function returns, so it spans both the collecting and the painting.
    const PhysicsWorld::BetweenSteps smoothly;
    order_.collect(DrawOrder::Of::Graphics);

    for (const DrawOrder::Pass& pass : order_.passes()) {
        view_ = toWindow * pass.view;
        // A camera that clears to a colour would cover what earlier passes drew, so their batches
        // are dropped.
        if (pass.camera && pass.camera->clear == Camera::Clear::Color) {
            list_.batches.clear();
            list_.background = pass.camera->background;
        }
        Rect itemClip = screen;
        clip_ = toWindow.bounds(screen);
        for (const DrawOrder::Item& item : order_.items(pass)) {
            if (item.clip.empty()) continue;
            // The window clip is worked out again only when the item's clip differs from the one
            // before.
            if (std::exchange(itemClip, item.clip) != item.clip) clip_ = toWindow.bounds(item.clip);
            alpha_ = item.alpha;
            for (Graphic* graphic : DrawOrder::graphicsOf(*item.node)) {
                if (!graphic->isRunning() || graphic->color.a <= 0) continue;
                // Set anew for each graphic, since the one before may have switched to world
                // space. The scale must be above zero because the drawing functions divide by it.
                setSpace(view_ * item.node->world());
                if (isDrawable(space_, item.node->size()) && pixelsPerUnit_ > 0) graphic->paint(*this);
            }
        }
        if (pass.camera) finishPass(*pass.camera);
    }
}

void Painter::finishPass(const Camera& camera) {
    const auto* blur = camera.node().get<CameraBlur>();
    if (!blur || !blur->isRunning() || blur->blurSize <= 0 || list_.batches.empty()) return;
    const int downsample = std::clamp(blur->downsample, 0, 4);
    // In pixels of the reduced picture: a blur of 8 at window scale 1.5, halved twice, spreads 8 *
    // 1.5 / 4 = 3.
    const float spread = blur->blurSize * toWindow_.x.x / static_cast<float>(1 << downsample);
    // `reserve` never extends a batch that has a blur, so later passes begin a new one.
    list_.batches.back().blur = {&blur->shader.taps, downsample, spread, blur->iterations};
}

void Painter::setSpace(const Affine& space) {
    space_ = space;
    // The longer axis counts, so a graphic stretched one way is still rasterised finely enough.
    pixelsPerUnit_ = std::sqrt(std::max(glm::dot(space.x, space.x), glm::dot(space.y, space.y)));
}

// The returned pointers hold only until the next call, which may move the buffers. The space can
// contain old data, so the caller must write every vertex and index it asked for. Indices count
// from the batch's first vertex, hence `base`: after a batch of 40 vertices from 100, a new one
// starts at 140 with base 0.
Painter::Room Painter::reserve(TextureId texture, int vertexCount, int indexCount) {
    auto& batches = list_.batches;
    if (batches.empty()) batches.push_back({texture, clip_});
    if (const DrawList::Batch& last = batches.back(); last.texture != texture || last.clip != clip_ || last.blur) {
        batches.push_back(
            {texture, clip_, last.firstVertex + last.vertexCount, 0, last.firstIndex + last.indexCount, 0});
    }
    DrawList::Batch& batch = batches.back();
    const auto makeRoom = [](auto& buffer, int used, int more) {
        const std::size_t needed = static_cast<std::size_t>(used) + more;
        if (buffer.size() < needed) buffer.resize(needed * 2);
        return buffer.data() + used;
    };
    const Room room{makeRoom(list_.vertices, batch.firstVertex + batch.vertexCount, vertexCount),
                    makeRoom(list_.indices, batch.firstIndex + batch.indexCount, indexCount), batch.vertexCount};
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
    return room;
}

} // namespace spellbough
