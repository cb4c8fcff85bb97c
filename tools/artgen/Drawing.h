#pragma once

#include "Colour.h"
#include "Path.h"

#include <filesystem>

namespace artgen {

/// An SVG document, limited to what the game's loader understands: filled paths, gradients and opacity.
class Drawing {
public:
    struct Stop {
        double at; ///< a y for a vertical gradient; a share of the radius for a glow
        Colour colour;
        double opacity = 1;
    };
    /// The name of a gradient in this document.
    struct Gradient {
        int id;
    };
    /// Where shapes that are drawn around their own origin go.
    struct Placement {
        Point at;
        double scaleX = 1, scaleY = scaleX;
        double degrees = 0;
    };

    Drawing(double width, double height);

    Gradient vertical(const std::vector<Stop>& stops);
    void fill(const Path& path, Colour colour, double opacity = 1);
    void fill(const Path& path, Gradient gradient, double opacity = 1);
    /// An oval of light that fades out toward its edge.
    void glow(Point centre, double radiusX, double radiusY, Colour colour, double opacity);
    void place(const Placement& placement, const std::function<void()>& draw);

    /// Dims every colour from now on to this luminance at most. No blend of such colours is any lighter.
    void setCeiling(double luminance) { ceiling = luminance; }
    /// Draws small lights (the sun, a star, a window) that the ceiling does not apply to.
    void shine(const std::function<void()>& draw);

    /// Writes the document, or throws.
    void save(const std::filesystem::path& file) const;

private:
    Gradient define(const char* element, const std::string& geometry, const std::vector<Stop>& stops);
    void addPath(const Path& path, const std::string& paint, double opacity);

    std::string text;
    int gradients = 0;
    double ceiling = 1;
};

} // namespace artgen
