/*
 * Drives scene changes behind a circle that grows over the screen, and checks that a change
 * happens once and only when the old scene is covered. The fixture registers empty scenes to go
 * to, and its helpers measure the circle against the camera's view. Waiting times are multiples of
 * the animation's own duration, so they follow when that is changed.
 */
#include "treegame/transitions/SceneSwitch.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "scenes/treelevels/TreeLevels.h"
#include "support/EngineTest.h"
#include "treegame/GPC.h"
#include "treegame/transitions/AddCircleScaleAnimation.h"
#include "treegame/transitions/CircleScaleToCamera.h"
#include "treegame/transitions/FadeColorSceneSwitch.h"

namespace spellbough {

namespace {

class SceneSwitchTest : public EngineTest {
protected:
    SceneSwitchTest() {
        addTreeLevels(world.scenes);
        for (const char* name : {"GamePlay", "Other"}) world.scenes.add(name, {[](Node&) {}});
    }

    Image& addCircle(Vec2 position) {
        Node& host = root.addChild("host", position, {0.5f, 0.25f});
        host.add<Image>();
        host.add<AddCircleScaleAnimation>(AddCircleScaleAnimation::CircleType::RED);
        return host.findFirst<CircleScaleToCamera>()->image();
    }

    static bool coversScreen(const Image& circle) {
        const Rect bounds = circle.node().worldBounds();
        const Rect view = Camera::main()->visibleWorld();
        // On each axis the farther edge of the view counts. With a view from (-8, -5) to (8, 5)
        // and a circle at (2, -3) this gives (10, 8), so the radius has to reach about 12.8, less
        // one percent.
        const Vec2 farthestCorner = glm::max(view.max - bounds.center(), bounds.center() - view.min);
        return circle.enabled() && glm::length(farthestCorner) <= bounds.size().x / 2 * 1.01f;
    }

    const float scale = SceneSwitchAnimation::data().scale;
};

TEST_F(SceneSwitchTest, AStoppedGameIsLeftOnceBehindItsCircleAndTheNextRuns) {
    const Image& circle = addCircle({2, -3});
    run(2 * scale);
    EXPECT_FALSE(circle.enabled());
    EXPECT_NEAR(circle.node().worldBounds().size().x, 0.5f, 1e-4f);

    world.time.scale = 0;
    SceneSwitch::openLevel(std::make_shared<LevelInitializeProperty>(2));
    // The first request is under way, so this one and the next must be dropped: level 2 opens, not
    // level 4 or the other scene.
    SceneSwitch::openLevel(std::make_shared<LevelInitializeProperty>(4));
    SceneSwitch::loadNewScene("Other");
    // One frame short of the full time the old scene must still be there, fully covered. The
    // circle has to grow although the game's time stands still.
    run(scale - 1.f / 60);
    ASSERT_EQ(world.scenes.current(), "");
    EXPECT_TRUE(coversScreen(circle));

    step(3);
    EXPECT_EQ(world.scenes.current(), "GamePlay");
    EXPECT_EQ(GPC::initPlayingProperties()->initializeProperty->levelID, 2);
    EXPECT_EQ(world.time.scale, 1);
    EXPECT_FALSE(SceneSwitch::inLoading());
}

TEST_F(SceneSwitchTest, ASceneLeftWhileItIsBeingEnteredIsStillCovered) {
    const Image& circle = addCircle({0, 0});
    Node& curtain = Canvas::addTo(root, "curtain");
    const Image& cover = curtain.addChild("cover").add<Image>();
    curtain.add<FadeColorSceneSwitch>();
    run(0.45f * scale);
    EXPECT_GT(cover.color.a, 0.5f);

    SceneSwitch::loadNewScene("Other");
    run(scale - 1.f / 60);
    EXPECT_TRUE(coversScreen(circle));
    EXPECT_TRUE(cover.enabled());
    EXPECT_EQ(cover.color.a, 1);
}

TEST_F(SceneSwitchTest, AChangeThatAnotherLoadOvertakesDoesNotBlockTheNext) {
    addCircle({0, 0});
    SceneSwitch::loadNewScene("GamePlay");
    // This load goes past SceneSwitch and overtakes the change it had begun. If that change still
    // counted as loading, the last request would be dropped.
    world.scenes.load("Other");
    step(2);
    ASSERT_EQ(world.scenes.current(), "Other");
    SceneSwitch::loadNewScene("GamePlay");
    run(0.2f);
    EXPECT_EQ(world.scenes.current(), "GamePlay");
}

} // namespace

} // namespace spellbough
