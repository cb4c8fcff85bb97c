#pragma once

#include "Colour.h"
#include "Path.h"

#include <array>
#include <filesystem>
#include <optional>
#include <set>

namespace artgen {

enum class Scenery { Meadow, Forest, River, Dunes, Coast, Peaks, Polar, Hills, Marsh };

enum class Feature {
    // In the sky.
    Sun,
    Moon,
    Crescent,
    Stars,
    Clouds,
    Wisps,
    Birds,
    Balloons,
    Rainbow,
    Aurora,
    Shafts,
    // In the air.
    Fireflies,
    Snow,
    Leaves,
    // Built on the land, wherever the scenery has its place for a landmark.
    Windmill,
    Cottage,
    Oak,
    Deer,
    Lighthouse,
    Tower,
    Palms,
    Camels,
    Tent,
    Igloo,
    // Drawn by the sceneries that they suit.
    Boats,
    Bridge,
    Mesas,
    Pyramids,
};

/// One row of the theme tables: what a background shows, and in what light.
struct Picture {
    std::string file;
    std::string name; ///< also seeds the shapes of the land
    Scenery scenery = Scenery::Hills;
    std::array<Colour, 3> sky; ///< overhead, halfway down and at the horizon
    Colour far, near;          ///< the land
    Colour accent;             ///< flowers, roofs, sails, the aurora
    Point light;               ///< where the sun or moon is, seen or not
    double horizon = 1120;
    std::set<Feature> features;
    /// A page lies behind white text and cream cells, so it is painted dark enough for them.
    bool isPage = false;
    /// Set where a tree grows in front: the nearest land is then left out and drawn separately in this colour.
    std::optional<Colour> ground;

    bool has(Feature feature) const { return features.contains(feature); }
};

/// Reads pages.json and backdrops.json. Throws, naming the file, the entry and the field, if either is faulty.
std::vector<Picture> readPictures(const std::filesystem::path& folder);

} // namespace artgen
