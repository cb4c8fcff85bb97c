/*
 * Turns a level's design into a scene template: sun, clouds, wind, obstacles, sky stars and
 * planting spots are built once, while nutrients are built anew each time the first spot's
 * generator spawns a tree.
 */
#include "scenes/treelevels/TreeLevels.h"

#include "engine/Engine.h"
#include "scenes/treelevels/LevelProps.h"
#include "treegame/GameLevelProperty.h"
#include "treegame/planting/SequenceTreeController.h"
#include "treegame/stars/GameStarController.h"

namespace spellbough {

namespace {

/// A nutrient feeds one tree only, and without a fresh one a replanted tree could not win.
void refillForEachTree(Node& larder, const LevelDesign& design, TreeGenerator& generator) {
    generator.onSpawnNewTree.connect(larder, [&larder, &design] {
        // Old nutrients are switched off before new ones are made, so the two sets are not in play
        // together.
        for (Node* used : larder.children()) used->setActive(false).destroy();
        engine().wire([&] {
            for (const auto& nutrient : design.nutrients) levelProps::nutrient(larder, nutrient);
        });
    });
}

void furnish(Node& root, const LevelDesign& design) {
    root.add<GameLevelProperty>();
    levelProps::sun(root, design.sun);
    for (const auto& cloud : design.clouds) levelProps::cloud(root, cloud);
    levelProps::wind(root, design.wind);
    // Starts empty and is filled by the spawn handler. Its place among the children is fixed here,
    // ahead of toxics, cutters and ices, and later refills keep it.
    Node& larder = root.addChild("nutrients");
    for (const auto& toxic : design.toxics) levelProps::toxic(root, toxic);
    for (const auto& cutter : design.cutters) levelProps::cutter(root, cutter);
    for (const auto& ice : design.ices) levelProps::ice(root, ice);
    endLevelWhenFilled(levelProps::skyStars(root, design.skyStars));

    std::vector<Handle<TreeContainerController>> spots;
    spots.reserve(design.spots.size());
    for (const auto& spot : design.spots) spots.emplace_back(levelProps::plantingSpot(root, spot, design.tree));
    // Takes the first spot, so a design needs at least one, with a TreeGenerator at or below its
    // node.
    refillForEachTree(larder, design, *spots.front()->node().findFirst<TreeGenerator>());
    if (design.shownPull) levelProps::demonstrate(*spots.front(), *design.shownPull);
    // The list is moved away here, so whatever uses spots.front() has to come before.
    root.add<SequenceTreeController>().spawners = std::move(spots);
}

} // namespace

Template levelTemplate(int levelID) {
    // IDs count from 0 and names from 1: level 0 is "GameLevel_1". The design is loaded when the
    // template is built, not when it is registered.
    return {"GameLevel_" + std::to_string(levelID + 1),
            [levelID](Node& root) { furnish(root, LevelDesign::load(levelID)); }};
}

} // namespace spellbough
