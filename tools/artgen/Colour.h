#pragma once

#include <string>

namespace artgen {

/// An sRGB colour with channels from 0 to 1.
struct Colour {
    double red = 0, green = 0, blue = 0;

    /// Reads "#rrggbb", or throws.
    static Colour parse(const std::string& text);
    std::string hex() const;
    double luminance() const;
    /// This colour if it is dark enough, else a deeper, richer shade of it with just that luminance.
    Colour dimmedTo(double ceiling) const;
};

constexpr Colour white{1, 1, 1};
constexpr Colour lamplight{1, 0.85, 0.5};

Colour mix(Colour from, Colour to, double share);
/// The contrast ratio, from 1 to 21.
double contrast(Colour a, Colour b);

} // namespace artgen
