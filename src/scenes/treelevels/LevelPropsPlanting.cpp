/*
 * Builds the spots where trees are planted, and the hand that demonstrates the pull. A spot has a
 * generator for its tree, the ground from which the gesture starts and, if it has to be woken, a
 * collector with a padlock. The gesture, its dots and the sparks that fly to a collector are
 * handed over as templates, so their build functions run only when a controller makes one. What a
 * level says about mass and pruning is applied to each tree as the generator reports it.
 */
#include "scenes/treelevels/LevelProps.h"

#include "core/SoundController.h"
#include "engine/physics/Collider.h"
#include "scenes/characters/Characters.h"
#include "scenes/treegame/TreeScenery.h"
#include "scenes/widgets/Widgets.h"
#include "tree/Tree.h"
#include "treegame/planting/TreeContainerController.h"

namespace spellbough {

using namespace widgets;

namespace {

constexpr Color sparkColor = Color::hex(0x8ff0ff);
// Eleven dots have ten gaps. addGround divides these by guideLength, 10 / 1.8 or about 5.56 per
// world unit, so the guide and that conversion have to share this count.
constexpr int guideDots = 11;
/// That of a grown trunk, so that the dots of a full pull show where it will stand.
constexpr float guideLength = 1.8f;

// Sized in world units, as no stage lies above it.
void buildDot(Node& dot) {
    dot.setSize(Vec2(0.13f)).add<Image>(palette::white).circle();
    dot.addChild("rim").stretch().add<Image>(palette::ink.withAlpha(0.6f)).circle().outlined(0.016f);
}

void buildGesture(Node& root) {
    auto& spawner = root.add<TreeSpawner>();
    spawner.maxAngle = 45;
    spawner.curveAngle = 2;
    spawner.clampMin = 0.2f;
    spawner.clampMax = 1.6f;
    spawner.clampMinScale = 0.6f;
    spawner.clampMaxScale = 0.8f;
    // Comes to 1.08, against 1.8 for the curved guide. Both follow guideLength, so they change
    // together.
    spawner.straightGuideLength = guideLength * 0.6f;
    spawner.curveGuideLength = guideLength;

    auto& guide = root.addChild("guide").add<TreeSpawnGuideController>();
    guide.dotPrefab = {"dot", buildDot};
    guide.numberOfDots = guideDots;
    guide.showSpeed = 0.15f;
    guide.hideSpeed = 0.2f;
    guide.swaySpeed = 0.06f;
    guide.colorCurve = {{0, 1}, {1, 0.7f}};
    guide.scaleCurve = {{0, 1.2f}, {1, 0.7f}};
}

void buildElite(Node& root) {
    root.sortingOrder = treeOrder::gifts;
    Node& spark = levelProps::stage(root).addChild("spark");
    glow(spark, {0, 0}, 110, sparkColor);
    picture(spark, "ui/sparkle", {0, 0}, 46);
    auto& animator = root.add<Animator>();
    // The clips find the spark by its path, so the names of the stage and of its child have to
    // match it.
    animator.add("Show", clips::popIn("stage/spark")).add("Hide", clips::popOut("stage/spark"));
    // The boolean is set after both transitions are in place, so a new spark pops in at once.
    animator.when("show", 1, "Show").when("show", 0, "Hide").setBool("show", true);

    auto& elite = root.add<TreeSpawnEliteController>();
    elite.onBoughTime = 0.45f;
    elite.moveSpeed = 2.2f;
}

// The width comes in world units. The 40 canvas units on top let the soil reach 20 beyond the spot
// on either side, whatever its width.
void addSoil(Node& parent, float width, Color tint) {
    const Vec2 size{width * canvasUnitsPerWorldUnit + 40, 92};
    Image& soil = picture(parent, "levels/soil", {0, -18}).fitted(Image::Fit::Stretch);
    soil.color = tint;
    soil.node().setSize(size);
}

void addGround(Node& spot, float width, TreeGenerator& generator) {
    Node& root = spot.addChild("planting");
    root.sortingOrder = treeOrder::gifts;
    // Taller than the soil that is drawn, for the sake of thumbs.
    Node& look = levelProps::stage(root.addChild("Ground", {0, -0.2f}, {width, 0.9f}), {0, 0.2f});
    // The ground hangs 0.2 below the spot and its stage is raised by the same 0.2, so the soil is
    // drawn level with the spot although the touch area reaches lower.
    addSoil(look, width, palette::white);
    autoplay(picture(look, "ui/seed", {0, -22}, 58).node(), clips::pulse({}, 1.15f));
    twinkles(look, {0, 10}, {width * canvasUnitsPerWorldUnit, 30}, palette::gold);
    sparkleBurst(look, {0, 0}, 200);

    auto& ground = root.add<TreeSpawnController>();
    ground.order = 1;
    ground.generator = generator;
    ground.spawnerPrefab = {"gesture", buildGesture};
    // The guide curls by the dot and the trunk by its length.
    ground.loopAngleScale = (guideDots - 1) / guideLength;
    ground.onPlanted.connect([] { SoundController::play(&SoundClips::WordExplo); });
}

// Expects a wakeRadius above 0. The pool, the ring and the trigger all use it, so a player sees
// exactly how near a bough has to come.
void addCollector(Node& spot, const LevelDesign::Spot& design) {
    Node& root = spot.addChild("collector");
    Node& look = levelProps::stage(root);
    const float diameter = 2 * design.wakeRadius * canvasUnitsPerWorldUnit;
    picture(look, "levels/pool", {0, 0}, diameter).color = Color::hex(0x3cb8f5, 0.85f);
    levelProps::dottedRing(look, design.wakeRadius, palette::white);
    // Grey soil of the same width as the live one, under a padlock, marks the spot as still
    // asleep.
    addSoil(look, design.width, Color::hex(0x9a94a8));
    characters::padlock(look, {0, 44}, 84);

    // On the root and not on the stage, because its radius is in world units.
    root.add<CircleCollider>(design.wakeRadius).isTrigger = true;
    auto& collector = root.add<TreeSpawnEliteCollector>();
    collector.elitePerTile = {0.7f, 2};
    collector.updatePeriod = 0.2f;
    collector.elitePrefab = {"elite", buildElite};
}

} // namespace

TreeContainerController& levelProps::plantingSpot(Node& parent, const LevelDesign::Spot& design, const Template& tree) {
    Node& spot = parent.addChild("spot", design.position);
    // A spot above the crest would float, so it gets a ledge to stand on.
    if (design.position.y > 0) {
        Node& ledge = picture(stage(spot), "levels/ledge", {0, 26}).fitted(Image::Fit::Stretch).node();
        // Hung by its top edge, so the size grows downward. A spot 1.5 wide at a height of 2 gets
        // a ledge of 2.2 by 2.8, whose foot ends below the crest.
        ledge.setPivot(anchor::top)
            .setSize(Vec2(design.width + 0.7f, design.position.y + 0.8f) * canvasUnitsPerWorldUnit);
        ledge.sortingOrder = treeOrder::sky + 1;
    }

    auto& generator = spot.addChild("generator").add<TreeGenerator>();
    generator.treePrefabs = tree;
    // Runs for every new tree, since replanting makes a fresh one without these values. The design
    // is captured by copy because the signal fires long after this function returns; the generator
    // owns the signal and can be held by reference.
    generator.onSpawnNewTree.connect([&generator, design] {
        generator.currentTree->clampMass = design.budget;
        generator.currentTree->slicedAddMassRatio = design.pruningGain;
    });

    addGround(spot, design.width, generator);
    // The first spot has a radius of 0 and is open from the start.
    if (design.wakeRadius > 0) addCollector(spot, design);
    // Added last, when the generator, the ground and the collector are already below the spot.
    return spot.add<TreeContainerController>();
}

// Expects a spot from plantingSpot, whose ground reports the planting. The pull is in world units
// and is converted for the stage.
void levelProps::demonstrate(const TreeContainerController& spot, Vec2 pull) {
    const Vec2 way = pull * canvasUnitsPerWorldUnit;
    Node& look = stage(spot.node());
    look.sortingOrder = treeOrder::gifts;
    // The clip moves the arm around the hand, so the hand keeps its own offset. It waits until
    // 0.5, drags until 1.4, fades out by 2 and stays invisible until 2.3, so the jump back to the
    // start of the loop is not seen.
    autoplay(characters::hand(look.addChild("arm"), {0, -10}).node().parent()->setScale(0.8f),
             Clip()
                 .x("", {{0.5f, 0}, {1.4f, way.x}})
                 .y("", {{0.5f, 0}, {1.4f, way.y}})
                 .alpha("", {{0, 0}, {0.3f, 1}, {1.7f, 1}, {2, 0}, {2.3f, 0}})
                 .loop());
    // The first planting hides the hand, and nothing here brings it back.
    spot.node().findFirst<TreeSpawnController>()->onPlanted.connect(look, [&look] { look.setActive(false); });
}

} // namespace spellbough
