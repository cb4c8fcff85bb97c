#pragma once

#include "core/Enums.h"
#include "engine/Math.h"

#include <span>
#include <string_view>
#include <vector>

// The sizes and shapes of the wheel, the swipe line, the grid and the word strip, in canvas units.
namespace spellbough {

/// The wheel's letters from a level's text, which is "A-B-C", or plainly "PLANE" for four letters or more.
std::vector<KeyWord> wheelLetters(std::string_view text);
/// The same, as they are written.
std::vector<std::string> wheelTiles(std::string_view text);
/// Tiles shrink as the wheel fills up.
float tileScale(int letterCount);
/// Place `index` on a wheel of `letterCount`, clockwise from the top; negative indices run the other way.
Vec2 tilePlace(int index, int letterCount);
/// The selection disc drawn behind a tile's letter, before the tile's scale.
constexpr float tileDiscDiameter = 144;
/// How far a stroke between two tiles may bow out at its middle, toward a tile that it passes, and still miss it.
/// It is also the slack around a drawn disc that still catches the finger.
constexpr float strokeBow = 28;
/// The radius of the round area that catches the finger, for tiles at these places whose drawn disc has this radius:
/// the disc and `strokeBow` around it, less where the wheel is so crowded that a stroke bowed by `strokeBow` would
/// then catch a tile between two others. So no two areas overlap, and no straight stroke between two tiles meets a
/// third.
float tileHitRadius(std::span<const Vec2> places, float discRadius);
/// The same for a wheel of `letterCount` tiles at their places, as drawn at their scale: in canvas units.
float tileHitRadius(int letterCount);
/// Steps along a stroke from `from` to `to`, no step longer than `step`: the points after `from`, `to` included.
/// A stroke of no length gives `to` alone.
std::vector<Vec2> pointsAlong(Vec2 from, Vec2 to, float step);

/// A smooth curve through three or more points (uniform Catmull-Rom). Fewer are returned as they are.
std::vector<Vec2> DrawPathHelper(std::span<const Vec2> points);

struct GridFit {
    static constexpr int spacing = 10;

    /// The cell sizes that the columns and the rows would each allow.
    int byColumns = 0;
    int byRows = 0;

    int cell() const { return std::min(byColumns, byRows); }
};
GridFit fitGrid(Vec2 area, int columns, int rows);
/// The margin on the left and on the right that centres the columns in `area`.
int gridPadding(GridFit fit, Vec2 area, int columns, Vec2 screenSize);

Vec2 stripSize(int letterCount);

} // namespace spellbough
