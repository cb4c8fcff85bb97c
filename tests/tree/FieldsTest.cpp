/*
 * Asks lights and winds directly for their effect at chosen points, and drives the registers, the
 * slider and the menu gust that feed on them. A beam fades with the distance from its axis, a
 * point light with the distance from its centre, both between a minimum and a maximum radius.
 * Fields on nodes pick up movement in a frame, so a step must lie between moving a node and asking
 * again.
 */
#include "support/CoreTest.h"
#include "tree/TreeTest.h"
#include "tree/fields/TreeDirectionalWindBehaviour.h"
#include "tree/fields/TreePointLight.h"
#include "tree/fields/WindSliderController.h"

namespace spellbough {

namespace {

using Fields = TreeTest;
using TapGust = CoreTest;

TEST_F(Fields, ABeamFadesAcrossItsBand) {
    auto& beam = root.add<TreeDirectionalLight>();
    beam.lightCenter = {1, 0};
    beam.lightVector = {0, -5};
    beam.lightWeight = 2;
    beam.minimumLightRadius = 1;
    beam.maximumLightRadius = 3;
    EXPECT_EQ(beam.affectToPoint({2, 50}), Vec2(0, -2));
    // Two units from the axis is the middle of the band from 1 to 3, so half of the weight of 2 is
    // left. The vector's length of 5 does not count.
    EXPECT_EQ(beam.affectToPoint({-1, 0}), Vec2(0, -1));
    EXPECT_EQ(beam.affectToPoint({4, 0}), Vec2(0));

    beam.maximumLightRadius = 1;
    EXPECT_EQ(beam.affectToPoint({2, 0}), Vec2(0, -2)) << "a band of no width";
    beam.lightVector = {0, 0};
    beam.UpdateParameter();
    EXPECT_EQ(beam.affectToPoint({2, 0}), Vec2(0));
}

TEST_F(Fields, APointLightShinesOutwardAndFollowsItsNode) {
    auto& lamp = root.addChild("lamp").add<TreePointLightBehaviour>();
    lamp.minimumRadius = 1;
    lamp.maximumRadius = 3;
    EXPECT_EQ(lamp.affectToPoint({2, 0}), Vec2(0.5f, 0));
    // The fade is raised to this power before it is taken off: 1 - 0.5 * 0.5 = 0.75.
    lamp.distancePow = 2;
    EXPECT_EQ(lamp.affectToPoint({2, 0}), Vec2(0.75f, 0));
    lamp.distancePow = -1;
    EXPECT_EQ(lamp.affectToPoint({0.5f, 0}), Vec2(1, 0)) << "full weight within the minimum radius";
    step();
    lamp.node().setPosition({2, 0});
    step();
    // The point is the lamp's own centre, where no direction leads outward.
    EXPECT_EQ(lamp.affectToPoint({2, 0}), Vec2(0));
}

TEST_F(Fields, AMovedBeamRunsAlongItsNodesXAxis) {
    auto& beam = root.addChild("beam").setRotation(90).add<TreeDirectionalLightBehaviour>();
    beam.minimumLightRadius = beam.maximumLightRadius = 1;
    step();
    // Until its node moves, the beam keeps its own direction along x, although the node is turned
    // by 90 degrees.
    EXPECT_TRUE(near(beam.affectToPoint({9, 0}), {1, 0}));
    beam.node().setPosition({5, 0});
    step();
    EXPECT_TRUE(near(beam.affectToPoint({5, 9}), {0, 1}));
    EXPECT_EQ(beam.affectToPoint({9, 0}), Vec2(0));
}

TEST_F(Fields, ALightIsRegisteredOnceUntilItIsDestroyed) {
    TreeDirectionalLight& light = addLight<RegisterAsAbsorbLight>();
    light.ID = 2;
    // A second register on the same node must not count the light twice, or the sum below would be
    // -2. The lists for absorbing and for tiles are separate.
    light.node().add<RegisterAsAbsorbLight>();
    light.node().add<RegisterAsTileLight>();
    step();
    const TreeFields fields = TotalLightController::fields();
    EXPECT_EQ(fields.tileLights.size(), 1U);
    EXPECT_EQ(TreeLight::lightsAffectToPoint({0, 0}, fields.lightAbsorbable, 2), Vec2(0, -1));
    EXPECT_EQ(TreeLight::lightsAffectToPoint({0, 0}, fields.lightAbsorbable, 0), Vec2(0));

    light.node().destroy();
    step();
    EXPECT_TRUE(TotalLightController::fields().lightAbsorbable.empty());
    EXPECT_TRUE(TotalLightController::fields().tileLights.empty());
}

TEST_F(Fields, ASliderKeepsItsWindWithinItsRange) {
    auto& slider = root.add<WindSliderController>();
    slider.wind = root.add<TreeDirectionalWind>();
    slider.windRange = {-4, 4};
    // Taken as a wind strength, 3 would fit the range unchanged. The expected 4 shows that the
    // input is a position along the range, held at its upper end.
    slider.updateWind(3);
    EXPECT_EQ(slider.wind->windWeight, 4);
}

TEST_F(TapGust, BlowsOnTheMainMenuOnlyAndSettles) {
    auto& wind = root.add<TreeDirectionalWindBehaviour>();
    drag({100, 100}, {100, 100});
    EXPECT_EQ(wind.windWeight, 0) << "the logo has not shown yet";

    GameManager::instance->isFirst = false;
    drag({100, 100}, {100, 100}, 1);
    EXPECT_GT(std::abs(wind.windWeight), 29);
    run(1);
    drag({100, 100}, {100, 100}, 1);
    run(0.9f);
    EXPECT_NEAR(wind.windWeight, 10, 0.3f) << "a touch during the gust does nothing";

    // The gust settles at an even pace.
    std::vector<float> settling;
    for (int i = 0; i < 3; ++i) {
        run(0.6f);
        settling.push_back(wind.windWeight);
    }
    EXPECT_NEAR(settling[1] - settling[0], settling[2] - settling[1], 0.01f);
    run(3);
    // Comparing the wind with its own rounded and clamped value accepts any whole number from -5
    // to 9.
    EXPECT_EQ(wind.windWeight, std::clamp(std::round(wind.windWeight), -5.f, 9.f));
}

} // namespace

} // namespace spellbough
