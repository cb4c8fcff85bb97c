#pragma once

#include "Drawing.h"
#include "Picture.h"
#include "Random.h"

namespace artgen {

/// Paints one background from back to front. Things are placed by their depth, from 0 at the horizon to 1 at the
/// viewer's feet, which gives them their colour: the farther away, the more of the sky's haze they take.
class Painter {
public:
    static constexpr double width = 1440, height = 1920, middle = width / 2;

    static Drawing background(const Picture& picture);
    /// The mound that a tree stands on, for a picture that has a `ground`.
    static Drawing ground(const Picture& picture);
    /// A white cloud for the game to tint and drift.
    static Drawing cloud(int variant);

private:
    enum class Plant { Pine, Broadleaf, Poplar, Cactus, Snag };

    Painter(const Picture& subject, double drawingWidth, double drawingHeight);

    // Painter.cpp
    Colour land(double depth) const;
    /// A colour with the sky's light on it.
    Colour lit(Colour colour, double share) const;
    /// The x that lies this far from the middle, on the side away from the light.
    double shadeSide(double distance) const { return middle + away * distance; }
    Point scatter(double top, double bottom);

    // Sky.cpp
    void sky();
    void stars();
    void sunOrMoon();
    void clouds();
    void wisps();
    void rainbow();
    void aurora();
    void birds();
    void balloons();
    void shafts();
    void weather();
    static Path cloudShape(Random& random);

    // Terrain.cpp
    Contour rolling(double y, double rise, double wavelength);
    /// Lifts a contour into a knoll where the landmark will stand.
    Contour withKnoll(const Contour& contour, double rise) const;
    void ridge(const Contour& contour, double depth, double reach = 420);
    void fields(const Contour& contour, double depth);
    void mist(double y, double opacity);
    void mountain(Point summit, double base, double depth, double snowShare);
    void range(double base, double rise, double depth, double snowShare);
    void dune(Point crest, double depth);
    void cliff(Point foot, double halfWidth, double rise, double depth);
    void water(double top);
    Contour bank(double side, double tipX, double y, double rise, double depth);
    void surf(const Contour& shore);
    void iceberg(Point foot, double size);

    // Plants.cpp
    void grove(const Contour& contour, Plant plant, double size, double depth, double cover);
    void framingPines();
    void palm(Point foot, double size, double lean, Colour colour);
    void grass(const Contour& contour, double span, double size, Colour colour);
    void flowers(const Contour& contour, int count);
    void reeds(const Contour& contour);

    // Landmarks.cpp
    void landmark(const Contour& contour, double depth);
    void windmill(Colour dark);
    void cottage(Colour dark);
    void lighthouse(Colour dark);
    void oak(Colour dark);
    void whitewash(const Path& wall);
    void lamp(const Path& window, Point centre);
    void boats(Point farther, Point nearer);
    void bridge(double y, double depth);

    // Sceneries.cpp
    void scenery();
    /// Lays the nearest, darkest land and returns its edge; nothing where the game draws a ground of its own.
    std::optional<Contour> foreground();
    void meadow();
    void forest();
    void river();
    void dunes();
    void coast();
    void peaks();
    void polar();
    void hills();
    void marsh();

    const Picture picture;
    Drawing drawing;
    Random random;
    const double horizon;
    const double away; ///< 1 when the light comes from the left, else -1
    const double landmarkX;
    Colour haze;
};

} // namespace artgen
