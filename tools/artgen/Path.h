#pragma once

#include <functional>
#include <string>
#include <vector>

namespace artgen {

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// A line across the picture, as its y at each x.
using Contour = std::function<double(double)>;

/// SVG path data. Outlines that run clockwise, as all the ready-made ones do, merge where they overlap, so a whole
/// wood can be one shape, which is much quicker to rasterise than a shape for each tree.
class Path {
public:
    Path() = default;
    Path(const char* data) : commands(data) {}

    Path& move(Point to);
    Path& line(Point to);
    Path& curve(Point control, Point to);
    Path& curve(Point first, Point second, Point to);
    /// Draws along a contour from one x to another, in either direction.
    Path& follow(const Contour& contour, double fromX, double toX);

    Path& polygon(const std::vector<Point>& corners);
    Path& rectangle(Point corner, double width, double height);
    Path& ellipse(Point centre, double radiusX, double radiusY);
    Path& circle(Point centre, double radius) { return ellipse(centre, radius, radius); }
    /// A level streak that is pointed at both ends.
    Path& streak(Point centre, double halfLength, double thickness);
    /// A leaf or stem that narrows from its foot to its tip, bending toward `control`.
    Path& blade(Point foot, Point control, Point tip, double halfWidth);

    const std::string& data() const { return commands; }

private:
    Path& add(char command, std::initializer_list<Point> points);

    std::string commands;
};

} // namespace artgen
