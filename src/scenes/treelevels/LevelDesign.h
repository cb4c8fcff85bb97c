#pragma once

#include "engine/platform/Json.h"
#include "engine/scene/Node.h"

namespace spellbough {

/// One tree level as assets/treelevels describes it. Lengths are world units from the crest of the ground.
struct LevelDesign {
    struct Circle {
        Vec2 position{0};
        float radius = 0;
    };

    /// Flowers open within its radius.
    struct Sun : Circle {
        /// How strongly boughs turn to it, and from how far.
        float pull = 0;
        float pullRadius = 0;
    };

    struct Spot {
        Vec2 position{0};
        float width = 0;
        /// The mass of a tree planted here.
        float budget = 0;
        /// The share of a cut piece's mass that is added to it.
        float pruningGain = 0;
        /// How near a bough has to come to wake it. The first spot is always awake.
        float wakeRadius = 0;
    };

    struct Nutrient : Circle {
        float mass = 0;
    };

    struct Ice : Circle {
        /// How far its frost spreads.
        float reach = 0;
    };

    /// From 0. Throws, naming the file and the field, when the file is at fault.
    static const LevelDesign& load(int levelID);
    static LevelDesign read(const JsonReader& file);

    std::string name;
    /// Tells the player what to do.
    std::string hint;
    std::string scenery;
    std::string icon;
    Color accent;
    /// The camera's size on a screen of 9:16.
    float viewSize = 0;
    int skyStars = 0;
    /// Toward the right.
    float wind = 0;
    /// The pull that a hand demonstrates until the first planting.
    std::optional<Vec2> shownPull;
    Template tree;

    Sun sun;
    std::vector<Spot> spots;
    std::vector<Circle> clouds;
    std::vector<Nutrient> nutrients;
    std::vector<Circle> toxics;
    std::vector<Circle> cutters;
    std::vector<Ice> ices;
};

} // namespace spellbough
