/*
 * Converts colours to and from hex text, measures how light they are, and darkens or mixes them.
 * Channels stay in their sRGB encoding throughout; only luminance, on which dimmedTo and contrast
 * rest, turns them into linear light.
 */
#include "Colour.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artgen {

Colour Colour::parse(const std::string& text) {
    // The digits are checked here because stoi would accept a sign or a space and would stop
    // quietly at a bad second digit.
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        throw std::runtime_error(fmt::format("\"{}\" is not a colour of the form #rrggbb", text));
    const auto channel = [&](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0; };
    return {channel(1), channel(3), channel(5)};
}

std::string Colour::hex() const {
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
}

double Colour::luminance() const {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

Colour Colour::dimmedTo(double ceiling) const {
    // Like another coat of the same paint, this takes most from the weak channels; plain scaling would turn it grey.
    const auto deepen = [](double channel) { return 0.996 * std::pow(channel, 1.012); };
    // Small steps are repeated until the ceiling is met. In one step a channel of 1 loses 0.4
    // percent and one of 0.5 about 1.2 percent. The ceiling must not be negative, since even black
    // has a luminance of 0.
    Colour shade = *this;
    while (shade.luminance() > ceiling) shade = {deepen(shade.red), deepen(shade.green), deepen(shade.blue)};
    return shade;
}

Colour mix(Colour from, Colour to, double share) {
    return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
            std::lerp(from.blue, to.blue, share)};
}

double contrast(Colour a, Colour b) {
    const double ratio = (a.luminance() + 0.05) / (b.luminance() + 0.05);
    // The order of the colours does not matter: black and white give 1.05 / 0.05 = 21 either way.
    return std::max(ratio, 1 / ratio);
}

} // namespace artgen
