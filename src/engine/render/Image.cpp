/*
 * Turns an image's settings into one kind of call on the Painter. `paint` first fits the picture
 * to the rectangle, then cuts rectangle and picture alike for a partial fill, and last chooses
 * between plain shape, nine slices, rounded picture and plain picture. The chained setters only
 * store values that `paint` reads on each frame.
 */
#include "engine/render/Image.h"

#include "engine/render/Painter.h"

#include <array>
#include <limits>

namespace spellbough {
namespace {

const Rect whole{Vec2(0), Vec2(1)};

/// The part of `rect` that a fill from one side covers.
Rect filled(Rect rect, Image::Fill fill, float amount) {
    // Only the far edge moves, so a rectangle from 0 to 200 filled by 0.25 ends at 50.
    const int axis = fill == Image::Fill::FromLeft ? 0 : 1;
    rect.max[axis] = glm::mix(rect.min[axis], rect.max[axis], amount);
    return rect;
}

void paintSliced(Painter& painter, Art art, const Rect& rect, float border, Color color) {
    const auto region = painter.regionOf(art, art.size().x);
    // A rectangle narrower than two borders gets edges of half its size, and the middle slices
    // shrink to nothing. Otherwise a border of 30 on a picture 90 wide, drawn 300 wide, puts stops
    // at 0, 30, 270 and 300 and shares at 0, 1/3, 2/3 and 1.
    const Vec2 edge = glm::min(Vec2(border), rect.size() / 2.f);
    const std::array stops{rect.min, rect.min + edge, rect.max - edge, rect.max};
    const std::array shares{Vec2(0), border / art.size(), 1.f - border / art.size(), Vec2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            painter.picture(region, {{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}},
                            {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}}, {color});
        }
    }
}

} // namespace

Image& Image::rounded(float cornerRadius) {
    radius = cornerRadius;
    return *this;
}

Image& Image::circle() {
    // The Painter cuts the radius down to half the shorter side.
    return rounded(std::numeric_limits<float>::max());
}

Image& Image::outlined(float width) {
    stroke = width;
    return *this;
}

Image& Image::soft(float width) {
    softness = width;
    return *this;
}

Image& Image::shadedTo(Color bottom) {
    bottomColor = bottom;
    return *this;
}

Image& Image::fitted(Fit how) {
    fit = how;
    return *this;
}

void Image::paint(Painter& painter) {
    Rect rect = node().rect();
    const float amount = std::min(fillAmount, 1.f);
    if (rect.empty() || amount <= 0 || !painter.isVisible(rect.grown(softness))) return;
    const Painter::Shade shade{color, bottomColor.value_or(color)};

    Rect part = whole;
    if (art && border <= 0 && fit != Fit::Stretch) {
        // For a 100 by 50 picture in a 200 by 200 rectangle the ratio is (2, 4): Contain draws it
        // 200 by 100, Cover shows the middle half of its width.
        const Vec2 ratio = rect.size() / art.size();
        if (fit == Fit::Contain) rect = Rect::around(rect.center(), art.size() * std::min(ratio.x, ratio.y));
        if (fit == Fit::Cover) part = Rect::around(Vec2(0.5f), glm::min(ratio / std::max(ratio.x, ratio.y), 1.f));
    }
    // Clockwise fills leave here, so `filled` meets only the two straight ones.
    if (amount < 1 && fill == Fill::Clockwise) return painter.sector(art, rect, stroke, amount, color);

    // The width of the whole picture, of which `part` may show a share. Taken before the fill cuts
    // the rectangle, so that the raster size does not change as the fill moves.
    const float artWidth = rect.size().x / part.size().x;
    if (amount < 1) {
        rect = filled(rect, fill, amount);
        part = filled(part, fill, amount);
        if (rect.empty()) return;
    }
    if (!art) {
        painter.shape(rect, {radius, stroke, softness}, shade);
    } else if (border > 0) {
        paintSliced(painter, art, rect, border, color);
    } else if (radius > 0) {
        painter.roundedPicture(painter.regionOf(art, artWidth), rect, part, radius, color);
    } else {
        painter.picture(painter.regionOf(art, artWidth), rect, part, shade);
    }
}

} // namespace spellbough
