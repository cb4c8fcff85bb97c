#pragma once

#include "tree/Tree.h"

namespace spellbough {

class NutritiveController;

/// One nutrient running through one tree: it spreads bough by bough, and tints and force-feeds those it has reached.
class TreeNutritive : public Object {
public:
    /// Starts in each of `boughs`, which is not empty.
    TreeNutritive(const std::vector<Bough*>& boughs, const NutritiveController& source);

    /// Returns the mass that the tree gained.
    float Update(float deltaTime, float deltaRealTime);
    void addToInfusing(Bough& bough);
    /// Stops spreading and lets the tint fade.
    void stopInfusing();

    Handle<Tree> tree;
    /// Where the nutrient entered.
    std::vector<Handle<Bough>> mainBoughs;

private:
    /// A bough that the nutrient needs `time` more seconds to run through.
    struct InfusingBough {
        float time;
        Handle<Bough> bough;
    };

    /// A bough that the nutrient has reached, and its share of the food.
    struct NutritivingBough {
        float timeScale;
        Handle<Bough> bough;
    };

    void spreadFrom(Bough& bough);
    void setNutritiveColor(Bough& bough, Color target, float seconds) const;

    const NutritiveController& controller;
    Color defaultColor;
    std::vector<InfusingBough> infusings;
    std::vector<NutritivingBough> nutritivingBough;
    bool nutritiving = true;
};

} // namespace spellbough
