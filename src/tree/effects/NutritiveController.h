#pragma once

#include "tree/effects/TreeNutritive.h"

namespace spellbough {

/// A store of food in the area of its node's collider. The first tree to reach it drinks it up: that tree is forced to
/// grow, and the mass it gains moves from the store into its budget.
class NutritiveController : public Component {
public:
    void updateOverlap();
    std::vector<BoughTile*> overlapTiles(const Tree& tree) const;
    /// The tiles' boughs, once each, leaving out those stopped for good.
    static std::vector<Bough*> getBoughs(const std::vector<BoughTile*>& tiles);
    /// Whether the infusion entered through one of these boughs.
    static bool isExist(const std::vector<Bough*>& boughs, const TreeNutritive& infusion);
    void newNutritivable(const std::vector<Bough*>& boughs);

    /// Length of bough a second.
    float infusionSpeed = 1;
    /// Seconds of forced growth that each reached bough gets a second.
    float nutritivingScale = 1;
    /// The mass left.
    float nutritiveWeight = 0;
    /// Seconds over which the tint comes and goes.
    float nutritiveStartTime = 0.5f;
    float nutritiveStopTime = 0.5f;
    Color color;
    /// Shrinks with the weight. Optional.
    Handle<Node> scaleTransform;

private:
    void onStart() override;
    void onUpdate(float dt) override;

    float startWeight = 0;
    std::unique_ptr<TreeNutritive> nutritivator;
};

} // namespace spellbough
