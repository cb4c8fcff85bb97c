#pragma once

#include "engine/render/Art.h"

#include <optional>

namespace spellbough {

using TextureId = int;

/// One frame as triangles in window pixels, y downward, with the texture changes that have to come first.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Bitmap::Pixel color;
        Vec2 uv;
    };
    struct Blur {
        const std::vector<Vec2>* taps;
        int downsample;
        /// In pixels of the shrunken picture.
        float spread;
        int iterations;
    };
    /// One draw call. Its indices count from its first vertex.
    struct Batch {
        TextureId texture;
        Rect clip;
        int firstVertex, vertexCount;
        int firstIndex, indexCount;
        /// Applied to the whole picture after these triangles.
        std::optional<Blur> blur;
    };
    struct TextureChange {
        TextureId texture;
        /// The texture is made at this size unless it has it already. Zero frees it.
        glm::ivec2 size{0};
        glm::ivec2 at{0};
        Bitmap pixels;
    };

    Color background;
    /// These two only ever grow; the batches say how much of them is in use.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<TextureChange> textureChanges;
};

} // namespace spellbough
