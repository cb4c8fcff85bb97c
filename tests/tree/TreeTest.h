/*
 * Gives the tree tests a small world with a grow light, a slicer and a generator, plus genomes
 * whose growth can be worked out by hand. A test first edits trunk and side or adds rows with
 * branchAt(), leafAt() and flowerAt(), then calls plant() or grown(), since the prefab hands the
 * genome to the tree at planting. After that it reads the tree through stem() and branch() and
 * cuts it with cut(). Every random range is given equal ends or a negligible spread, which keeps
 * the results repeatable.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "support/EngineTest.h"
#include "toolkit/Near.h"
#include "tree/RewardHub.h"
#include "tree/TreeEvents.h"
#include "tree/TreeGenerator.h"
#include "tree/fields/RegisterAs.h"
#include "tree/fields/TreeDirectionalLight.h"
#include "tree/fields/TreeDirectionalWind.h"
#include "tree/foliage/FlowerLightAbsorbe.h"
#include "tree/foliage/TreeLeaf.h"
#include "tree/foliage/WitherLeafParticleController.h"
#include "tree/foliage/WitheringFlower.h"
#include "tree/slicing/SliceController.h"

namespace spellbough {

// Stands in for the game's reward hub. It makes itself the current hub when created, answers with
// the values a test has set and keeps the reported positions in order.
struct RecordingHub : RewardHub {
    bool rewards = false;
    int shown = 0;
    std::vector<Vec2> reports;

    void onCreate() override { current = this; }
    bool grantsRewards() const override { return rewards; }
    int shownTree() const override { return shown; }
    void SetActiveReward(float x, float y) override { reports.emplace_back(x, y); }
};

/// Trees simple enough to work out by hand: every bough is straight, has four tiles that stretch alike, and each
/// second gains a unit of length and 0.05 of radius. A grow light shines straight down.
class TreeTest : public EngineTest {
protected:
    TreeTest() {
        root.addChild("fields").add<TotalLightController>();
        addLight<RegisterAsGrowLight>();
        slicer = root.addChild("slicer").add<SliceController>();
        generator = root.addChild("generator").add<TreeGenerator>();
        // Planting is left to plant(), which calls generateTree() directly, so a test decides when
        // a tree appears.
        generator->setEnabled(false);
        generator->treePrefabs = {"Tree", [this](Node& node) {
                                      auto& made = node.add<Tree>();
                                      // The pointer is read at each planting, so the genome as
                                      // edited by then is what the new tree gets. The tree shares
                                      // it with the fixture and does not own a copy.
                                      made.properties = {trunkGenome};
                                      made.meshParent = made.leafParent = made.slicedParent = node.addChild("parts");
                                      made.lightAbsorberParents = {made.leafParent};
                                  }};
    }

    static BoughPropertyBehavior plainGenome() {
        // One static material serves every plain genome, so trunk and side boughs compare as
        // having the same material until a test replaces it.
        static const auto bark = std::make_shared<const Material>(Material{"bark"});
        return {"plain",
                {.angleProperty = {.angles = {{}}},
                 .growthProperty = {.boughHeight = 1,
                                    .tileHeight = 0.25f,
                                    .tileAllHeightSpeedScale = 1,
                                    .randomWidthSpeed = Vec2(0.05f),
                                    .parentForceGrowthRatio = 100,
                                    .material = bark}}};
    }

    /// A side bough at this normalised height of the trunk.
    ScionGenerator& branchAt(float height, float angle = 90) {
        // Vec2 with one value sets both ends of a range, so the height is fixed and exactly one
        // bough is asked for.
        ScionGenerator row{{.normalizedRandomHeightPosition = Vec2(height), .loopCount = Vec2(1)}};
        row.scionRandomAngles = {Vec2(angle)};
        // The clamp reaches past 90 so that a test can ask for a bough that points downwards, such
        // as 135.
        row.scionAnglesClamp = {{0, 180}};
        // The row keeps the address of sideGenome, not a copy, so changes made to side after this
        // call still count, and all side boughs share them.
        row.BoughPropertiesBehavior = {&sideGenome};
        // The spread keeps the row from being tried once more at the tip.
        row.normalizedRandomHeightRange = height == 1 ? 0 : 1e-6f;
        return trunk.scionProperty.scionGenerators.emplace_back(row);
    }

    // The default shedding height is far above what these trees reach, so leaves stay on unless a
    // test passes a lower one.
    static LeafGenerator& leafAt(BoughPropertyContainer& genome, float height, float shedHeight = 1000) {
        const Template particles{"particles", [](Node& node) {
                                     auto& player = node.add<WitherLeafParticleController>();
                                     // One emitter plays both parts, and its particles live 10
                                     // seconds, long enough to be counted after a piece has fallen
                                     // for about 3.
                                     player.fallParticle = player.endParticle =
                                         node.add<ParticleEmitter>(ParticleStyle{.lifetimeRange = Vec2(10)});
                                 }};
        LeafGenerator row{{.normalizedRandomHeightPosition = Vec2(height), .loopCount = Vec2(1)}};
        row.leafRandomAngles = {Vec2(30)};
        row.leafRandomXU = {Vec2(1)};
        // Captured by value, because the template is run at a later time, when this function's
        // locals are gone.
        row.treeLeafRandom = {{"leaf", [=](Node& node) {
                                   auto& leaf = node.add<TreeLeaf>();
                                   leaf.randomMaximumBoughHeight = Vec2(shedHeight);
                                   leaf.witherParticlePrefab = particles;
                               }}};
        return genome.leafProperty.leafGenerators.emplace_back(row);
    }

    /// A flower of three petals that opens after half a second of light and stands a second of darkness.
    static LightAbsorbGenerator& flowerAt(BoughPropertyContainer& genome, float height) {
        LightAbsorbGenerator row{{.normalizedRandomHeightPosition = Vec2(height), .loopCount = Vec2(1)}};
        row.absorbingHeight = {0, 1000};
        row.lightInitalizeTime = Vec2(0.5f);
        row.lightAbsorbRandomAngles = row.lightAbsorbRandomXU = {Vec2(0)};
        row.lightAbsorbs = {{"flower", [](Node& node) {
                                 node.add<FlowerLightAbsorbe>().liveTimeWithoutLight = 1;
                                 node.addChild("bloom");
                                 // The withering part starts inactive, so a new flower shows its
                                 // bloom.
                                 Node& withering = node.addChild("withering").setActive(false);
                                 Node& petals = withering.addChild("petals");
                                 for (int i = 0; i < 3; ++i) petals.addChild("petal");
                                 withering.addChild("falling").add<ParticleEmitter>();
                                 withering.add<WitheringFlower>();
                             }}};
        return genome.lightAbsorbProperty.lightAbsorbGenerators.emplace_back(row);
    }

    // The registration type decides what the light is used for. The constructor adds one for
    // growth; a test with flowers adds another for absorption. The huge equal radii leave no
    // variation in its size.
    template <class Registration>
    TreeDirectionalLight& addLight(Vec2 travels = {0, -1}) {
        auto& light = root.addChild("light").add<TreeDirectionalLight>();
        light.lightVector = travels;
        light.minimumLightRadius = light.maximumLightRadius = 1000;
        light.node().template add<Registration>();
        return light;
    }

    // Runs no frame, so the tree still has height 0 on return. Calling it again replaces the
    // current tree, and references to the old one must not be used any more.
    Tree& plant(float budget = 1000) {
        generator->generateTree(0, 0, 0);
        generator->currentTree->clampMass = budget;
        return *generator->currentTree;
    }

    /// A tree that has grown for this long and then stands still, however it is cut.
    Tree& grown(float duration) {
        Tree& tree = plant();
        run(duration);
        // A cut lowers the tree's mass, which could bring it back under an ordinary budget. No
        // mass is below -1000, so growth cannot start again.
        tree.clampMass = -1000;
        tree.setTimeScale(0, 0);
        step();
        return tree;
    }

    // Needs a planted tree. It passes by touch handling, so neither the finger rules nor the trail
    // play a part.
    std::vector<SlicedBough> cut(Vec2 from, Vec2 to) { return slicer->slice(*generator->currentTree, from, to, 0.1f); }
    Bough& stem() const { return *generator->currentTree->mainBough; }
    // The lookup is repeated on each call, so it follows a replanted tree; at() throws when the
    // trunk has no such bough.
    Bough& branch(int index = 0) const { return *stem().nearby().at(index); }

    std::shared_ptr<BoughPropertyBehavior> trunkGenome = std::make_shared<BoughPropertyBehavior>(plainGenome());
    // Bound to the genome that trunkGenome points to at construction, so it must be declared after
    // it. Edit the genome through this reference: pointing trunkGenome at another object would
    // leave trunk on the old one.
    BoughPropertyContainer& trunk = trunkGenome->container;
    BoughPropertyBehavior sideGenome = plainGenome();
    BoughPropertyContainer& side = sideGenome.container;
    Handle<TreeGenerator> generator;
    Handle<SliceController> slicer;
};

} // namespace spellbough
