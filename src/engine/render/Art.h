#pragma once

#include "engine/Math.h"

#include <string>
#include <vector>

namespace spellbough {

/// Straight-alpha RGBA pixels, top row first.
struct Bitmap {
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, Pixel fill = {255, 255, 255, 0})
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void savePng(const std::string& file) const;
};

/// A vector picture by name: "icon/back" is the resource art/icon/back.svg. Cheap to copy; the empty name is no
/// picture, and a name with no file throws.
class Art {
public:
    Art() = default;
    Art(std::string_view name);
    Art(const std::string& name) : Art(std::string_view(name)) {}
    Art(const char* name) : Art(std::string_view(name)) {}

    explicit operator bool() const { return file_ != nullptr; }
    bool operator==(const Art&) const = default;
    const std::string& name() const;
    /// As the file gives it, in canvas units.
    Vec2 size() const;
    /// A number of this picture's own, small enough to index with.
    std::size_t id() const;
    /// Safe on any thread.
    Bitmap rasterise(int width) const;

private:
    struct File;
    const File* file_ = nullptr;
};

} // namespace spellbough
