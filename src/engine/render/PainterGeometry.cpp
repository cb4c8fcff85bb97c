/*
 * Turns shapes, pictures, glyphs, meshes and lines into textured triangles in window pixels. Each
 * function picks a region from the texture cache, reserves an exact number of vertices and
 * indices, and fills them through the current space. Smooth edges come from the textures or from
 * fading fringes. Plain colour is drawn through a solid spot of the wedge texture, so it takes the
 * same path as pictures do.
 */
#include "engine/render/Painter.h"

#include <array>

namespace spellbough {
namespace {

using Pixel = Bitmap::Pixel;
using Region = TextureCache::Region;

/// Two triangles between the edges (a, a + 1) and (b, b + 1).
int* joinEdges(int* indices, int a, int b) {
    // For a = 0 and b = 2 this writes 0, 1, 3 and 0, 3, 2. The pointer returned is where the next
    // indices go.
    for (const int index : {a, a + 1, b + 1, a, b + 1, b}) *indices++ = index;
    return indices;
}

/// A point of a region given with y upward, as shares are everywhere outside the texture cache.
Vec2 uvAt(const Region& region, Vec2 share) {
    return region.at({share.x, 1 - share.y});
}

Vec2 solidUv(const Region& wedge) {
    // The middle of a row near the wide end of the wedge, well away from its soft edges.
    return wedge.atTexel({wedge.size.x / 2, wedge.size.y - 2});
}

} // namespace

inline Pixel Painter::pack(Color color) const {
    const auto byte = [](float share) {
        // Just under 256, so that 1 gives 255 instead of wrapping to 0. With zero as the first
        // argument of `max`, a share that is not a number becomes 0.
        return static_cast<std::uint8_t>(std::min(std::max(0.f, share), 1.f) * 255.99f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a * alpha_)};
}

/// In window pixels.
void Painter::quad(TextureId texture, Vec2 lowerLeft, Vec2 across, Vec2 up, const Rect& uv, Pixel top, Pixel bottom) {
    const Room room = reserve(texture, 4, 6);
    // Upper edge first, then the lower one, each from left to right, as `joinEdges` expects.
    // Texture rows run downward, so the upper edge takes `uv.min.y`.
    room.vertices[0] = {lowerLeft + up, top, uv.min};
    room.vertices[1] = {lowerLeft + up + across, top, {uv.max.x, uv.min.y}};
    room.vertices[2] = {lowerLeft, bottom, {uv.min.x, uv.max.y}};
    room.vertices[3] = {lowerLeft + across, bottom, uv.max};
    joinEdges(room.indices, room.base, room.base + 2);
}

void Painter::picture(const Region& region, const Rect& rect, const Rect& part, Shade shade) {
    // The top of `part` becomes the smaller texture row, which turns y from upward to downward.
    const Rect uv{uvAt(region, {part.min.x, part.max.y}), uvAt(region, {part.max.x, part.min.y})};
    quad(region.texture, space_(rect.min), space_.x * rect.size().x, space_.y * rect.size().y, uv, pack(shade.top),
         pack(shade.bottom));
}

void Painter::turnedPicture(const Region& region, Vec2 center, Vec2 size, float degrees, Color color) {
    const Vec2 heading = rotated({1, 0}, degrees);
    // The sides are turned in the graphic's own coordinates and only then mapped to the window, so
    // a stretched space also skews the picture.
    const Vec2 across = space_.direction(heading * size.x);
    const Vec2 up = space_.direction(Vec2(-heading.y, heading.x) * size.y);
    const Pixel packed = pack(color);
    quad(region.texture, space_(center) - (across + up) / 2.f, across, up, region.uv, packed, packed);
}

// Nine slices of one quarter disc, mirrored into the four corners and stretched along the sides.
void Painter::shape(const Rect& rect, Shape form, Shade shade) {
    const Vec2 size = rect.size();
    // An upright plain rectangle needs no smoothing and is one quad of the solid texel. A turned
    // one goes on below to get soft edges.
    const bool upright = space_.x.y == 0 && space_.y.x == 0;
    if (upright && form.radius <= 0 && form.stroke <= 0 && form.softness <= 0) {
        const Region& wedge = textures_.wedge();
        return picture({wedge.texture, {solidUv(wedge), solidUv(wedge)}}, rect, {}, shade);
    }

    // The quarter disc must hold the stroke and the inner half of the blur, and be two window
    // pixels wide to have a smooth edge at all. Half the shorter side is the limit: a 200 by 80
    // rectangle with a huge radius gets 40 and becomes a pill.
    const float least = std::max(form.stroke + form.softness / 2, 2 / pixelsPerUnit_);
    const float radius = std::min({std::max(form.radius, least), size.x / 2, size.y / 2});
    const auto& corner = textures_.corner(radius * pixelsPerUnit_, std::min(form.stroke / radius, 1.f),
                                          std::min(form.softness / radius, 2.f));
    const Rect inner = rect.grown(-radius);
    const Rect outer = inner.grown(radius * corner.reach);
    // Four stops each way make a grid of 16 vertices. The two inner stops share one texture
    // coordinate, so the band between them stretches without changing.
    const std::array stops{outer.min, inner.min, inner.max, outer.max};
    const std::array uvs{corner.outerUv, corner.centerUv, corner.centerUv, corner.outerUv};

    const bool hollow = form.stroke > 0;
    const bool plain = shade.top == shade.bottom;
    Pixel color = pack(shade.top);
    // Nine cells of six indices make 54; a hollow shape leaves out the middle one and needs 48.
    Room room = reserve(corner.texture, 16, hollow ? 48 : 54);
    for (std::size_t y = 0; y < 4; ++y) {
        // The outermost rows can lie beyond the rectangle, where the mix overshoots; `pack` clamps
        // the result.
        if (!plain) color = pack(mix(shade.bottom, shade.top, (stops[y].y - rect.min.y) / size.y));
        const Vec2 row = space_.origin + space_.y * stops[y].y;
        for (std::size_t x = 0; x < 4; ++x)
            *room.vertices++ = {row + space_.x * stops[x].x, color, {uvs[x].x, uvs[y].y}};
    }
    // Each number is a cell's lower left vertex in rows of four. 3 and 7 end their rows and start
    // no cell; 5 is the middle.
    for (const int cell : {0, 1, 2, 4, 6, 8, 9, 10})
        room.indices = joinEdges(room.indices, room.base + cell, room.base + cell + 4);
    if (!hollow) joinEdges(room.indices, room.base + 5, room.base + 9);
}

// A fan with a fringe one pixel wide that fades out.
void Painter::roundedPicture(const Region& region, const Rect& rect, const Rect& part, float radius, Color color) {
    constexpr int perCorner = 13;
    constexpr int points = 4 * perCorner;
    radius = std::min({radius, rect.size().x / 2, rect.size().y / 2});
    const Rect inner = rect.grown(-radius);
    const std::array centers{inner.max, Vec2(inner.min.x, inner.max.y), inner.min, Vec2(inner.max.x, inner.min.y)};
    // Half a pixel to each side of the true edge, which gives the fringe its full pixel.
    const float fringe = 0.5f / pixelsPerUnit_;
    const auto vertex = [&](Vec2 point, Color tint) {
        // Fringe points lie outside the rectangle; clamping makes them repeat the picture's edge
        // rather than read past `part`.
        const Vec2 share = glm::clamp((point - rect.min) / rect.size(), 0.f, 1.f);
        return DrawList::Vertex{space_(point), pack(tint), uvAt(region, part.min + share * part.size())};
    };

    // Each point has an inner and an outer vertex, and the centre comes last. Each step takes six
    // indices for the fringe and three for the fan.
    Room room = reserve(region.texture, 2 * points + 1, 9 * points);
    for (int i = 0; i < points; ++i) {
        const int quarter = i / perCorner;
        // Twelve steps of 7.5 degrees to a corner. Subtracting `quarter` repeats the angle at a
        // change of corner: points 12 and 13 both face 90 degrees from different centres, and the
        // straight side runs between them.
        const Vec2 outward = rotated({1, 0}, 90 * static_cast<float>(i - quarter) / (perCorner - 1));
        *room.vertices++ = vertex(centers.at(quarter) + outward * (radius - fringe), color);
        *room.vertices++ = vertex(centers.at(quarter) + outward * (radius + fringe), color.withAlpha(0));
        const int here = room.base + 2 * i;
        // The remainder joins the last point to the first and closes the ring.
        const int next = room.base + 2 * ((i + 1) % points);
        room.indices = joinEdges(room.indices, here, next);
        for (const int index : {room.base + 2 * points, here, next}) *room.indices++ = index;
    }
    *room.vertices = vertex(rect.center(), color);
}

// One triangle for each eighth of the turn, out to the edge of the rectangle.
void Painter::sector(Art art, const Rect& rect, float stroke, float share, Color color) {
    const Vec2 half = rect.size() / 2.f;
    const Region region = art ? regionOf(art, rect.size().x) : Region();
    const auto* corner = art ? nullptr : &textures_.corner(half.x * pixelsPerUnit_, std::min(stroke / half.x, 1.f), 0);
    const auto vertex = [&](Vec2 unit) -> DrawList::Vertex {
        if (!corner) return {space_(rect.center() + unit * half), pack(color), uvAt(region, unit / 2.f + 0.5f)};
        // The texture holds one quarter of the disc, and the absolute value folds the other three
        // onto it. That works because no triangle crosses an axis.
        return {space_(rect.center() + unit * half * corner->reach), pack(color),
                glm::mix(corner->centerUv, corner->outerUv, glm::abs(unit))};
    };
    const auto edge = [](float degrees) {
        const Vec2 direction = rotated({0, 1}, -degrees);
        // Scaled until the longer coordinate is 1, which puts the point on the border of the
        // square: 0 degrees gives (0, 1) and 45 gives (1, 1). Eighths therefore end at corners and
        // side middles, and each outer edge lies along one side.
        return direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };

    // A share of 0.3 is 2.4 eighths, so three triangles are drawn and the last runs from 90 to 108
    // degrees.
    for (int eighth = 0; static_cast<float>(eighth) < share * 8; ++eighth) {
        const float from = 45 * static_cast<float>(eighth);
        const Room room = reserve(corner ? corner->texture : region.texture, 3, 3);
        room.vertices[0] = vertex(Vec2(0));
        room.vertices[1] = vertex(edge(from));
        room.vertices[2] = vertex(edge(std::min(from + 45, share * 360)));
        for (int i = 0; i < 3; ++i) room.indices[i] = room.base + i;
    }
}

void Painter::glyphs(std::span<const font::PlacedGlyph> run, Vec2 offset, float size, float outline, Color color) {
    const int rasterSize = TextureCache::rasterSize(size * pixelsPerUnit_);
    // From font units to raster pixels, rounded up so that a thin outline does not vanish: 2 at
    // size 40, rastered at 60, is 3.
    const int rasterOutline = static_cast<int>(std::ceil(outline / size * static_cast<float>(rasterSize)));
    const Pixel packed = pack(color);
    // Glyphs may reach beyond their pen, so only pens more than two font sizes outside the clip
    // are skipped.
    const Rect reach = clip_.grown(2 * size * pixelsPerUnit_);
    for (const auto& [code, pen] : run) {
        if (!reach.contains(space_(pen))) continue;
        const auto& [region, box] = textures_.glyph(code, rasterSize, rasterOutline);
        if (box.empty()) continue;
        // The box is in shares of the font size, so the placement does not depend on the raster
        // size that was chosen.
        const Vec2 extent = box.size() * size;
        quad(region.texture, space_(pen + offset + box.min * size), space_.x * extent.x, space_.y * extent.y, region.uv,
             packed, packed);
    }
}

// Each pair is moved apart by a pixel on either side and given the wedge's row for its width on screen.
void Painter::smoothEdges(std::span<DrawList::Vertex> pairs, const Region& wedge) const {
    const Vec2 apex = wedge.atTexel({wedge.size.x / 2, 0.5f});
    const Vec2 texel = wedge.uv.size() / wedge.size;
    Vec2 side{1, 0};
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        DrawList::Vertex& first = pairs[i];
        DrawList::Vertex& second = pairs[i + 1];
        const Vec2 across = second.position - first.position;
        const float width = glm::length(across);
        // A pair that meets in a point has no direction of its own and takes the one of the pair
        // before.
        if (width > 1e-3f) side = across / width;
        const float row = std::min(width, float{TextureCache::wedgeRows});
        // Wider than the wedge has rows, a line stretches the last row, and the margin grows with
        // it to go on covering one texel.
        const Vec2 margin = side * std::max(1.f, width / TextureCache::wedgeRows);
        first.position -= margin;
        second.position += margin;
        first.uv = apex + texel * Vec2(-row / 2 - 1, row);
        second.uv = apex + texel * Vec2(row / 2 + 1, row);
    }
}

void Painter::mesh(std::span<const MeshVertex> vertices, std::span<const int> triangles, const Material& material,
                   Color color) {
    // A mesh gives no hint of how large its picture appears, so that is taken at its own size.
    const Art art = material.texture;
    const Region region = art ? textures_.picture(art, art.size().x * toWindow_.x.x) : textures_.wedge();
    const Vec2 solid = solidUv(region);
    const Color tint = material.tint * color;
    Room room = reserve(region.texture, static_cast<int>(vertices.size()), static_cast<int>(triangles.size()));
    // Taken now, because the loop below moves `room.vertices` on.
    const std::span placed(room.vertices, vertices.size());

    // Neighbours mostly share a colour, and packing one is the dearest part of a vertex.
    Color last;
    // Stands for the default colour that `last` starts with, which is right as long as multiplying
    // by that colour changes nothing.
    Pixel packed = pack(tint);
    const Affine space = space_;
    for (const MeshVertex& vertex : vertices) {
        if (vertex.color != last) packed = pack((last = vertex.color) * tint);
        *room.vertices++ = {space(vertex.position), packed,
                            art ? uvAt(region, glm::clamp(vertex.uv, 0.f, 1.f)) : solid};
    }
    for (const int index : triangles) *room.indices++ = room.base + index;
    if (material.ribbon && !art) smoothEdges(placed, region);
}

void Painter::stroke(std::span<const Vec2> points, float width, float (*widthAt)(float), Color color) {
    const int count = static_cast<int>(points.size());
    // Also keeps the divisions by `count - 1` below from dividing by zero.
    if (count < 2) return;
    const Region& wedge = textures_.wedge();
    const Pixel packed = pack(color);
    Room room = reserve(wedge.texture, 2 * count, 6 * (count - 1));
    const std::span placed(room.vertices, 2 * points.size());
    Vec2 side{0, 1};
    for (int i = 0; i < count; ++i) {
        // The direction comes from both neighbours, or at the ends from the only one. Where points
        // coincide, the last usable side is kept.
        const Vec2 along = points[std::min(i + 1, count - 1)] - points[std::max(i - 1, 0)];
        if (const float length = glm::length(along); length > 1e-5f) side = Vec2(-along.y, along.x) / length;
        const Vec2 offset = side * width / 2.f * widthAt(static_cast<float>(i) / static_cast<float>(count - 1));
        *room.vertices++ = {space_(points[i] + offset), packed, {}};
        *room.vertices++ = {space_(points[i] - offset), packed, {}};
        if (i > 0) room.indices = joinEdges(room.indices, room.base + 2 * i - 2, room.base + 2 * i);
    }
    // Fills in the texture coordinates left empty above, so it must come after every pair is
    // placed.
    smoothEdges(placed, wedge);
}

} // namespace spellbough
