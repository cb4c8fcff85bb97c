/*
 * Builds an SVG document as one growing string, to which each call appends its elements in drawing
 * order. Colours are dimmed to the current ceiling at the moment they are written, so a new
 * ceiling leaves earlier shapes and gradients as they are. The closing tag is added only on
 * saving, so drawing can go on afterwards.
 */
#include "Drawing.h"

#include <fmt/core.h>

#include <fstream>
#include <utility>

namespace artgen {

Drawing::Drawing(double width, double height)
    : text(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)",
                       width, height)) {}

Drawing::Gradient Drawing::define(const char* element, const std::string& geometry, const std::vector<Stop>& stops) {
    text += fmt::format("\n<{} id=\"g{}\" gradientUnits=\"userSpaceOnUse\" {}>", element, ++gradients, geometry);
    // Offsets are shares of the way from the first stop to the last: stops at 100, 200 and 500
    // become 0, 0.25 and 1. There must be at least two stops, in order, and the ends must differ,
    // as the span is divided by.
    const double first = stops.front().at, span = stops.back().at - first;
    for (const Stop& stop : stops)
        text += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}" stop-opacity="{:.3f}"/>)",
                            (stop.at - first) / span, stop.colour.dimmedTo(ceiling).hex(), stop.opacity);
    text += fmt::format("</{}>", element);
    return {gradients};
}

Drawing::Gradient Drawing::vertical(const std::vector<Stop>& stops) {
    return define("linearGradient",
                  fmt::format(R"(x1="0" y1="{:.1f}" x2="0" y2="{:.1f}")", stops.front().at, stops.back().at), stops);
}

void Drawing::addPath(const Path& path, const std::string& paint, double opacity) {
    if (path.data().empty()) return;
    text += fmt::format("\n<path fill=\"{}\" opacity=\"{:.2f}\" d=\"{}\"/>", paint, opacity, path.data());
}

void Drawing::fill(const Path& path, Colour colour, double opacity) {
    addPath(path, colour.dimmedTo(ceiling).hex(), opacity);
}

void Drawing::fill(const Path& path, Gradient gradient, double opacity) {
    // The ceiling is not applied here, since the gradient's stops were dimmed when it was defined.
    addPath(path, fmt::format("url(#g{})", gradient.id), opacity);
}

void Drawing::glow(Point centre, double radiusX, double radiusY, Colour colour, double opacity) {
    const Gradient light =
        define("radialGradient", fmt::format(R"(cx="0" cy="0" r="{:.1f}")", radiusX),
               {{0, colour}, {0.25, colour, 0.6}, {0.5, colour, 0.27}, {0.75, colour, 0.07}, {1, colour, 0}});
    // The gradient and the circle are both round and centred on the origin; the placement squashes
    // them together. Radii of 40 and 10 give a vertical scale of 0.25. radiusX must not be 0.
    place({centre, 1, radiusY / radiusX}, [&] { fill(Path().circle({}, radiusX), light, opacity); });
}

void Drawing::place(const Placement& placement, const std::function<void()>& draw) {
    // SVG applies these from right to left: a shape is scaled, then turned, then moved. Placements
    // inside draw add to this one.
    text += fmt::format("\n<g transform=\"translate({:.1f} {:.1f}) rotate({:.1f}) scale({:.3f} {:.3f})\">",
                        placement.at.x, placement.at.y, placement.degrees, placement.scaleX, placement.scaleY);
    draw();
    text += "</g>";
}

void Drawing::shine(const std::function<void()>& draw) {
    // No colour is lighter than 1, so this ceiling dims nothing. A gradient defined before the
    // call keeps its dimmed stops.
    const double usual = std::exchange(ceiling, 1);
    draw();
    ceiling = usual;
}

void Drawing::save(const std::filesystem::path& file) const {
    std::ofstream out(file);
    // Flushing before the test brings out write errors that would otherwise show only when the
    // file closes. A file that could not be opened fails here too.
    if (!(out << text << "\n</svg>\n").flush()) throw std::runtime_error("cannot write " + file.string());
}

} // namespace artgen
