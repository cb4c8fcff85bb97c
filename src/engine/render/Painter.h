#pragma once

#include "engine/render/DrawOrder.h"
#include "engine/render/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextureCache.h"

namespace spellbough {

/// The one batcher: walks the scene and lets each Graphic add its triangles to a DrawList.
/// Drawing functions take the graphic's own coordinates.
class Painter {
public:
    struct Shape {
        float radius = 0;
        float stroke = 0;
        float softness = 0;
    };
    /// A colour that may change from the top edge to the bottom one.
    struct Shade {
        Color top;
        Color bottom = top;
    };

    /// `toWindow` leads from virtual pixels to the window's.
    /// A `still` frame waits for art that a running one would show a moment late.
    void paintScene(const Affine& toWindow, bool still = false);
    DrawList& list() { return list_; }
    TextureCache& textures() { return textures_; }

    /// Draws in world coordinates from here on.
    void useWorldSpace() { setSpace(view_); }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    bool isVisible(const Rect& rect) const { return !space_.bounds(rect).intersection(clip_).empty(); }

    /// `art` rasterised for being `width` wide.
    TextureCache::Region regionOf(Art art, float width) { return textures_.picture(art, width * pixelsPerUnit_); }
    void shape(const Rect& rect, Shape form, Shade shade);
    /// `part` is the share of the region that is shown, y upward.
    void picture(const TextureCache::Region& region, const Rect& rect, const Rect& part, Shade shade);
    void roundedPicture(const TextureCache::Region& region, const Rect& rect, const Rect& part, float radius,
                        Color color);
    void turnedPicture(const TextureCache::Region& region, Vec2 center, Vec2 size, float degrees, Color color);
    /// A slice of a picture, or without one of a disc or a ring, clockwise from the top.
    void sector(Art art, const Rect& rect, float stroke, float share, Color color);
    void glyphs(std::span<const font::PlacedGlyph> run, Vec2 offset, float size, float outline, Color color);
    void mesh(std::span<const MeshVertex> vertices, std::span<const int> triangles, const Material& material,
              Color color);
    /// A smooth line whose width may vary: `widthAt` is given the share of the way along the points.
    void stroke(std::span<const Vec2> points, float width, float (*widthAt)(float), Color color);

private:
    struct Room {
        DrawList::Vertex* vertices;
        int* indices;
        int base;
    };

    void setSpace(const Affine& space);
    Room reserve(TextureId texture, int vertexCount, int indexCount);
    Bitmap::Pixel pack(Color color) const;
    void quad(TextureId texture, Vec2 lowerLeft, Vec2 across, Vec2 up, const Rect& uv, Bitmap::Pixel top,
              Bitmap::Pixel bottom);
    void smoothEdges(std::span<DrawList::Vertex> pairs, const TextureCache::Region& wedge) const;
    void finishPass(const Camera& camera);

    DrawList list_;
    TextureCache textures_{list_.textureChanges};
    DrawOrder order_;
    Handle<Camera> sceneCamera_;
    /// To window pixels from virtual pixels, from the world, and from the graphic's coordinates.
    Affine toWindow_, view_, space_;
    Rect clip_;
    float pixelsPerUnit_ = 1;
    float alpha_ = 1;
};

} // namespace spellbough
