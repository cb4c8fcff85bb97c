/*
 * Builds SVG path data by appending to one string. The public methods chain and end up in `add` or
 * append arcs themselves, so one object can gather many outlines.
 */
#include "Path.h"

#include <fmt/core.h>

#include <cmath>

namespace artgen {

Path& Path::add(char command, std::initializer_list<Point> points) {
    commands += command;
    // The trailing space keeps the next number apart. Coordinates are rounded to a tenth of a
    // unit.
    for (Point point : points) commands += fmt::format("{:.1f} {:.1f} ", point.x, point.y);
    return *this;
}

Path& Path::move(Point to) {
    return add('M', {to});
}

Path& Path::line(Point to) {
    return add('L', {to});
}

Path& Path::curve(Point control, Point to) {
    return add('Q', {control, to});
}

Path& Path::curve(Point first, Point second, Point to) {
    return add('C', {first, second, to});
}

Path& Path::follow(const Contour& contour, double fromX, double toX) {
    constexpr double stride = 12;
    // The added 1 rules out a division by zero when both ends are equal. From 0 to 1440 there are
    // 121 steps of about 11.9. The path must already have a starting point, since this only adds
    // lines.
    const int steps = 1 + static_cast<int>(std::abs(toX - fromX) / stride);
    for (int i = 0; i <= steps; ++i) {
        const double x = std::lerp(fromX, toX, static_cast<double>(i) / steps);
        line({x, contour(x)});
    }
    return *this;
}

Path& Path::polygon(const std::vector<Point>& corners) {
    for (size_t i = 0; i < corners.size(); ++i) add(i == 0 ? 'M' : 'L', {corners[i]});
    return add('Z', {});
}

Path& Path::rectangle(Point corner, double width, double height) {
    return polygon({corner, corner + Point{width, 0}, corner + Point{width, height}, corner + Point{0, height}});
}

Path& Path::ellipse(Point centre, double radiusX, double radiusY) {
    move(centre + Point{-radiusX, 0});
    // Two half arcs, over the top to the right and back underneath, because SVG leaves out an arc
    // that ends where it starts.
    for (double across : {2 * radiusX, -2 * radiusX})
        commands += fmt::format("a{:.2f} {:.2f} 0 0 1 {:.2f} 0", radiusX, radiusY, across);
    return add('Z', {});
}

Path& Path::streak(Point centre, double halfLength, double thickness) {
    const Point left = centre + Point{-halfLength, 0}, right = centre + Point{halfLength, 0};
    // A quadratic curve gets only halfway to its control point, so the streak is `thickness` high
    // in all: 9 means 4.5 above and 4.5 below.
    return move(left).curve(centre + Point{0, -thickness}, right).curve(centre + Point{0, thickness}, left);
}

Path& Path::blade(Point foot, Point control, Point tip, double halfWidth) {
    const Point left{-halfWidth, 0}, right{halfWidth, 0};
    // Runs clockwise only while the tip is above the foot. Filling closes the open base.
    return move(foot + left).curve(control + left, tip).curve(control + right, foot + right);
}

} // namespace artgen
