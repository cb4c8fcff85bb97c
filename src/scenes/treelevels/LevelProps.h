#pragma once

#include "scenes/treegame/TreeScenery.h"
#include "scenes/treelevels/LevelDesign.h"

namespace spellbough {

class GameStarController;
class TreeContainerController;

/// The things that a level is furnished with: each function adds one, with its behaviour and its look.
namespace levelProps {

/// A node of the world below which lengths are canvas units, so that the widgets and characters can stand there.
Node& stage(Node& parent, Vec2 position = {0, 0});
/// A slowly turning ring of dots on a stage, which marks an area of this radius in the world.
Node& dottedRing(Node& stage, float radius, Color color);

void sun(Node& parent, const LevelDesign::Sun& design);
void wind(Node& parent, float strength);
void cloud(Node& parent, const LevelDesign::Circle& design);
GameStarController& skyStars(Node& parent, int count);

void nutrient(Node& parent, const LevelDesign::Nutrient& design);
void toxic(Node& parent, const LevelDesign::Circle& design);
void cutter(Node& parent, const LevelDesign::Circle& design);
void ice(Node& parent, const LevelDesign::Ice& design);

TreeContainerController& plantingSpot(Node& parent, const LevelDesign::Spot& design, const Template& tree);
/// A hand that shows the pull until something is planted.
void demonstrate(const TreeContainerController& spot, Vec2 pull);

} // namespace levelProps

} // namespace spellbough
