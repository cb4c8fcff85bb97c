/*
 * Finds SVG pictures by name and turns them into bitmaps. The first Art made with a name looks up
 * the file and reads its size from the opening svg tag; later ones share that entry, so comparing
 * two Arts compares pointers. Pixels are made only by rasterise, which reads the file again on
 * each call.
 */
#include "engine/render/Art.h"

#include "engine/platform/Resources.h"
#include "engine/render/Sdl.h"

#include <SDL_image.h>
#include <charconv>
#include <map>

namespace spellbough {

struct Art::File {
    std::string name;
    std::filesystem::path path;
    Vec2 size;
    std::size_t id;
};

namespace {

/// The numbers in an attribute of the opening <svg> tag.
std::vector<float> numbersOf(std::string_view svg, const std::string& attribute) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    std::vector<float> numbers;
    // The leading space keeps "width" from being found inside "stroke-width".
    const std::size_t found = svg.find(' ' + attribute + '=');
    if (found == std::string_view::npos || found + attribute.size() + 3 > svg.size()) return numbers;
    const char* end = svg.data() + svg.size();
    // Starts past the space, the equals sign and the quote, then skips one character after each
    // number: "0 0 24 24" gives four numbers, and "24px" gives 24 and stops at the x.
    for (const char* at = svg.data() + found + attribute.size() + 3; at < end; ++at) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        at = next;
    }
    return numbers;
}

Vec2 sizeOf(const std::filesystem::path& path) {
    const std::string svg = resources::readFile(path);
    const auto width = numbersOf(svg, "width");
    const auto height = numbersOf(svg, "height");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    if (const auto box = numbersOf(svg, "viewBox"); box.size() >= 4) return {box[2], box[3]};
    throw std::runtime_error(path.string() + " gives no size");
}

} // namespace

Art::Art(std::string_view name) {
    if (name.empty()) return;
    static std::map<std::string, File, std::less<>> files;
    auto found = files.find(name);
    if (found == files.end()) {
        const auto path = resources::require("art/" + std::string(name) + ".svg");
        // Ids count up from 0. A missing file or size throws before anything is added, so no id is
        // lost. Map entries never move, so the pointers to them stay good as it grows.
        found = files.emplace(name, File{std::string(name), path, sizeOf(path), files.size()}).first;
    }
    file_ = &found->second;
}

const std::string& Art::name() const {
    static const std::string none;
    return file_ ? file_->name : none;
}

Vec2 Art::size() const {
    return file_ ? file_->size : Vec2(0);
}

std::size_t Art::id() const {
    // Needs a picture; unlike name and size, it has no answer for the empty Art.
    return file_->id;
}

Bitmap Art::rasterise(int width) const {
    const std::string svg = resources::readFile(file_->path);
    // The source reads from svg without copying it, so svg has to outlive it. The height of 0
    // below keeps the picture's proportions.
    const sdl::Owned<SDL_RWops> source(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    return sdl::toBitmap(*sdl::own(IMG_LoadSizedSVG_RW(source.get(), width, 0), "cannot draw " + name()));
}

void Bitmap::savePng(const std::string& file) const {
    if (IMG_SavePNG(sdl::toSurface(*this).get(), file.c_str()) != 0) sdl::fail("cannot write " + file);
}

} // namespace spellbough
