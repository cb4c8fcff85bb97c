/*
 * Checks the rules that turn a genome into boughs: the angles of tiles, the number of tiles,
 * scaled copies for child boughs, and the orders by which leaves, flowers and scions are later
 * made. Pure calculations are called directly; where orders matter, a tree is planted and its
 * tiles are read before the orders fall due. The last test breaks the shipped genome file one
 * field at a time and reads the error messages.
 */
#include "engine/platform/Resources.h"
#include "support/ErrorOf.h"
#include "tree/TreeTest.h"
#include "tree/genome/GenomeFile.h"

#include <gmock/gmock.h>

namespace spellbough {

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using Genome = TreeTest;

TEST(TurnToLight, TakesTheShortWayAndStaysInItsWindow) {
    const struct {
        float from, to, turn;
    } cases[] = {{10, 30, 20}, {50, 70, 0}, {50, 30, -20}, {40, 60, 5}, {0, 350, -10}, {-40, -60, -5}};
    // The window is 45 to either side. From 40 toward 60 only 5 are left; from 50, already
    // outside, a turn further out gives 0 but the full -20 back is allowed. From 0 to 350 the
    // short way is -10.
    for (const auto& [from, to, turn] : cases) {
        EXPECT_FLOAT_EQ(GrowthLightParameter::getRotateOffset(from, to, 45), turn) << from << " to " << to;
    }
    EXPECT_FLOAT_EQ(GrowthLightParameter::getRotateAngle(90, 0, 2, {80, 20}), -30);
    EXPECT_FLOAT_EQ(GrowthLightParameter::getRotateAngle(90, 0, -1, {80, 20}), 0);
}

TEST_F(Genome, AnglesLoopFlipAndKeepToTheirCap) {
    const BoughAngleParameter curl{.startAngle = 7, .angles = {{Vec2(100), Vec2(1)}}};
    // The first tile takes the start angle, and the 100 asked of the others is capped at 90.
    EXPECT_THAT(curl.generateAngle(5, 1), ElementsAre(7, 90, 90, 90, 90));
    EXPECT_THAT(curl.generateAngle(1, 1), ElementsAre(7));
    EXPECT_THAT(BoughAngleParameter{.startAngle = 7}.generateAngle(3, 1), ElementsAre(7, 0, 0));

    const BoughAngleParameter wave{.angles = {{Vec2(1), Vec2(0.2f)}, {Vec2(2), Vec2(0.125f)}, {Vec2(3), Vec2(0.125f)}},
                                   .loopFromIndex = 1};
    // Of eight tiles 0.2 comes to two and 0.125 to one. After the start angle come 1, 1, 2 and 3,
    // then the groups from index 1 repeat until the bough is full. The flip turns only the looped
    // groups negative.
    EXPECT_THAT(wave.generateAngle(8, -1), ElementsAre(0, 1, 1, -2, -3, -2, -3, -2));
}

TEST_F(Genome, AScaledCopyIsSlowerSofterAndKeenerOnLight) {
    trunk.growthProperty.lightParameter = {.tileAngleClamp = {3, 10}, .speed = 2};
    trunk.growthProperty.windParameter.attract = 8;
    branchAt(0.5f).boughScaleRandom = {0.4f, 0.8f};

    // The first factor slows growth and softens the wind's pull, and is handed on to the
    // children's scales. The second speeds up the turn to light and widens the upper end of the
    // tile window, while the lower end stays at 3.
    const BoughPropertyContainer copy = trunk.scale(0.5f, 2);
    EXPECT_EQ(copy.growthProperty.randomHeightSpeed, Vec2(0.5f));
    EXPECT_EQ(copy.growthProperty.randomWidthSpeed, Vec2(0.025f));
    EXPECT_EQ(copy.growthProperty.deviationSpeed, 2);
    EXPECT_EQ(copy.growthProperty.lightParameter.tileAngleClamp, Vec2(3, 20));
    EXPECT_EQ(copy.growthProperty.lightParameter.speed, 4);
    EXPECT_EQ(copy.growthProperty.windParameter.attract, 4);
    EXPECT_EQ(copy.scionProperty.scionGenerators[0].boughScaleRandom, Vec2(0.2f, 0.4f));
}

TEST_F(Genome, ABoughHasTheTilesThatItsHeightNeeds) {
    // A part of a tile counts as a whole one, so 2.5 needs three, but an exact 3 must not get a
    // fourth.
    for (const auto& [height, tiles] : {std::pair{2.5f, 3}, {3.f, 3}, {0.2f, 1}}) {
        const GrowthVariables variables(GrowthParameter{.boughHeight = height, .tileHeight = 1});
        EXPECT_EQ(variables.numberOfTiles, tiles) << height;
        EXPECT_FLOAT_EQ(variables.normalizedExpectedTileHeight, 1.f / static_cast<float>(tiles));
    }
}

TEST_F(Genome, RowsOfOrdersEndAtTheTipAndAtAHundred) {
    LeafGenerator& leaves = leafAt(trunk, 0.5f);
    leaves.loopCount = Vec2(5);
    leaves.loopNormalizedHeight = 0.2f;
    // Puts the orders far into the future, so that they are still waiting on their tiles when the
    // test reads them after one frame.
    leaves.normalizedRandomTimePoint = Vec2(10);
    flowerAt(trunk, 0.1f).loopCount = {150, 400};
    flowerAt(trunk, 0.9f).requireTimeOld = 1;
    ScionGenerator& scions = branchAt(0.3f);
    scions.normalizedRandomTimePoint = Vec2(10);
    scions.loopCount = Vec2(3);
    scions.loopChildScale = 0.8f;
    scions.boughScaleRandom = Vec2(0.5f);
    plant();
    step();

    std::vector<float> heights;
    for (const BoughTile& tile : stem().tiles) {
        for (const auto& order : tile.leafOrders) heights.push_back((static_cast<float>(tile.index) + order.yv) / 4);
    }
    // Five leaves are asked for, 0.2 apart from 0.5 on. The fourth would stand at 1.1, beyond the
    // tip, so the row ends after three.
    EXPECT_THAT(heights, ElementsAre(FloatNear(0.5f, 1e-5f), FloatNear(0.7f, 1e-5f), FloatNear(0.9f, 1e-5f)));
    EXPECT_EQ(stem().tiles[0].lightAbsorbOrders.size(), 100U);
    EXPECT_TRUE(stem().tiles[3].lightAbsorbOrders.empty()) << "the trunk is never old enough for its own flowers";
    // The loop factor already applies to the first scion, so the third has it three times: 0.5 *
    // 0.8 * 0.8 * 0.8 = 0.256.
    EXPECT_FLOAT_EQ(stem().tiles[1].scionOrders.at(2).boughScale, 0.256f);
}

TEST_F(Genome, ABoughGetsATipChildUntilChildrenWouldBeTooSmall) {
    ScionGenerator& tip = branchAt(1, 0);
    tip.loopCount = Vec2(0);
    tip.boughScaleRandom = Vec2(0.5f);
    // The trunk's genome names itself as its child, so only the minimum height set below ends the
    // chain. A loop count of 0 still leaves the one child at the tip.
    tip.BoughPropertiesBehavior = {trunkGenome.get()};
    trunk.scionProperty.minimumScionExpectedHeight = 0.1f;
    const Tree& tree = grown(1);

    // Scales 1, 0.5, 0.25 and 0.125; the next would be under the minimum.
    EXPECT_EQ(tree.getBoughTiles(&BoughTile::isLastTile).size(), 4U);
    EXPECT_TRUE(near(branch().tiles[0].lossyPosition(), stem().tiles[3].lossyEndPosition()));
}

TEST(GenomeFile, NamesTheFileAndTheFieldThatBreaksALimit) {
    GenomeParts parts;
    parts.materials["bark"] = nullptr;
    parts.leaves["early"] = parts.leaves["lasting"] = parts.flowers["flower"] = {};
    const Json shipped = Json::parse(resources::read("trees/linden.json"));
    // The unbroken file must be readable with these parts, or the errors below would not be due to
    // the field that was changed.
    ASSERT_FALSE(readGenomes(shipped, "linden.json", parts).empty());

    // Holds the place to overwrite, the JSON text to put there, and what the message must contain.
    // The field is written as the reader names it, not as a JSON pointer.
    const struct {
        const char* pointer;
        const char* value;
        const char* field;
    } cases[] = {
        {"/trunks", "[]", "trunks"},
        {"/trunks/0", "\"oak\"", "trunks[0]"},
        {"/boughs/limb/like", "\"twig\"", "limb.like"},
        {"/boughs/trunk/angleProperty/angles", "[]", "trunk.angleProperty.angles"},
        {"/boughs/limb/angleProperty/loopFromIndex", "2", "limb.angleProperty.loopFromIndex"},
        {"/boughs/stem/growthProperty/boughHeight", "0", "stem.growthProperty.boughHeight"},
        {"/boughs/twig/growthProperty/tileHeight", "0", "twig.growthProperty.tileHeight"},
        {"/boughs/stem/growthProperty/rendererScale", "0", "rendererScale"},
        {"/boughs/stem/growthProperty/randomHeightSpeed", "[0, 1]", "randomHeightSpeed"},
        {"/boughs/stem/swayings/0/swayAngleRandom", "[]", "swayings[0].swayAngleRandom"},
        {"/boughs/stem/leafGenerators/0/leafRandomXU", "[[0, 0]]", "leafRandomXU"},
        {"/boughs/stem/leafGenerators/0/treeLeafRandom", "[]", "treeLeafRandom"},
        {"/boughs/stem/leafGenerators/0/normalizedRandomHeightPosition", "[-1, 0]", "normalizedRandomHeightPosition"},
        {"/boughs/twig/lightAbsorbGenerators/0/lightID", "1", "lightID"},
        {"/boughs/limb/scionProperty/scionGenerators/0/boughScaleSpeedRandom", "[0, 1]", "boughScaleSpeedRandom"},
        {"/boughs/limb/scionProperty/scionGenerators/0/BoughPropertiesBehavior", "[]", "BoughPropertiesBehavior"},
    };
    for (const auto& [pointer, value, field] : cases) {
        // Each case starts from a fresh copy, so exactly one field is wrong at a time.
        Json broken = shipped;
        broken[Json::json_pointer(pointer)] = Json::parse(value);
        EXPECT_THAT(errorOf([&] { readGenomes(broken, "linden.json", parts); }),
                    testing::AllOf(HasSubstr("linden.json"), HasSubstr(field)));
    }
}

} // namespace

} // namespace spellbough
