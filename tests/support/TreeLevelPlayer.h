#pragma once

#include "core/ObjectTag.h"
#include "driver/Driver.h"
#include "engine/platform/Random.h"
#include "scenes/treelevels/LevelDesign.h"
#include "support/Pruner.h"
#include "treegame/GPC.h"
#include "treegame/panels/LevelMenuController.h"
#include "treegame/planting/SequenceTreeController.h"
#include "treegame/transitions/SceneSwitch.h"

namespace spellbough {

/// Plays a tree level as its hint says, with real drags and at a human pace.
class TreeLevelPlayer {
public:
    TreeLevelPlayer(Driver& driver, int levelID) : driver_(driver), levelID_(levelID) {}

    /// Goes straight to a level and waits for the transition.
    static void open(Driver& driver, int levelID) {
        driver.waitUntil([&driver] { return driver.scene() != ObjectTag::SceneLoading; });
        SceneSwitch::openLevel(LevelMenuController::getLevelInitializeProperty(levelID));
        driver.waitUntil([] { return !SceneSwitch::inLoading(); });
        driver.wait(1);
    }

    static bool hasWon() { return !GPC::instance->playing; }

    static TreeSpawnController& ground(int spot) {
        return *engine().findAll<SequenceTreeController>().at(0)->spawners.at(spot)->spawner;
    }

    /// Plants a spot the way that wins the level.
    void plant(int spot = 0) {
        struct Planting {
            float x;
            Vec2 pull;
        };
        static const std::vector<std::vector<Planting>> plantings{
            {{0.3f, {0.7f, 1.3f}}},  {{0, {-0.4f, 1.4f}}},
            {{0, {-0.7f, 1.3f}}},    {{0.4f, {0.9f, 1.2f}}, {0, {-0.4f, 1.4f}}},
            {{0.4f, {0.45f, 1.4f}}}, {{-0.3f, {-0.45f, 1.4f}}}};
        const auto [x, pull] = plantings.at(levelID_).at(spot);
        const Vec2 soil = design().spots.at(spot).position + Vec2(x + tremor(), -0.1f);
        driver_.drag(driver_.pointOf(soil), driver_.pointOf(soil + pull + Vec2(tremor(), 0)), 18);
        spot_ = spot;
    }

    /// Tends the planted tree until the level is won, and tells whether it was within the time.
    bool tend(float timeLimit, bool mayCut = true) {
        constexpr float reactionTime = 0.6f;
        const double end = engine().time.now + timeLimit;
        while (!hasWon() && engine().time.now < end) {
            if (spot_ + 1 < std::ssize(design().spots)) {
                const bool awake = ground(spot_ + 1).node().active();
                driver_.wait(awake ? reactionTime : 0.1f);
                if (awake) plant(spot_ + 1);
            } else if (mayCut && chooseSwipe()) {
                driver_.wait(reactionTime);
                if (const auto swipe = chooseSwipe())
                    driver_.drag(driver_.pointOf(swipe->from), driver_.pointOf(swipe->to));
            } else {
                driver_.wait(0.1f);
            }
        }
        return hasWon();
    }

private:
    static float tremor() { return engine().cosmeticRandom().range(-0.07f, 0.07f); }
    const LevelDesign& design() const { return LevelDesign::load(levelID_); }

    bool isInDanger(const BoughTile& tile) const {
        constexpr float margin = 0.45f;
        return tile.tileAlive && (tile.toxic || std::ranges::any_of(design().ices, [&tile](const auto& ice) {
                                      return glm::distance(tile.lossyEndPosition(), ice.position) < ice.radius + margin;
                                  }));
    }

    /// A bough in danger first; otherwise, once growth has stopped short of the sun, the heaviest that leads nowhere.
    std::optional<pruner::Swipe> chooseSwipe() const {
        const Tree* tree = ground(spot_).generator->currentTree.get();
        if (!tree || hasWon()) return {};
        const Vec2 sun = design().sun.position;
        const auto endangered = [this](Bough& side) {
            return !side.getBoughTiles([this](const BoughTile& tile) { return isInDanger(tile); }).empty();
        };
        if (const auto rescue = pruner::nextSwipe(*tree, sun, endangered)) return rescue;
        return tree->timeScaleTo == 0 ? pruner::nextSwipe(*tree, sun) : std::nullopt;
    }

    Driver& driver_;
    int levelID_;
    int spot_ = 0;
};

} // namespace spellbough
