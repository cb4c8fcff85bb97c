/*
 * Checks the components that fit images and panels to a screen or to one another. Screen shapes
 * are tested through static functions with plain sizes, while the components run on the fixture,
 * where values assigned after add have to count once the first frame has passed.
 */
#include "support/EngineTest.h"
#include "toolkit/BlurScreenController.h"
#include "toolkit/BlurScreenRegister.h"
#include "toolkit/Near.h"
#include "toolkit/RectTransformCloneSize.h"
#include "toolkit/SetBackGroundFit.h"
#include "toolkit/SetBgFitCanvas.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using ScreenFitterTest = EngineTest;

TEST(ScreenShapeTest, BackgroundsFitEveryShape) {
    // The design shape is 1080 by 1920, and screens of that ratio need no size. A taller one keeps
    // the ratio at its full height: 1440 by 2960 is 2220 high at a width of 1080, and 2220 * 9 /
    // 16 is 1248.75. A wider one scales up instead: 0.75 / 0.5625 * 0.5208333 is 0.6944444.
    const struct {
        Vec2 screen;
        float scale;
        std::optional<Vec2> size;
    } cases[] = {{{1080, 2340}, 0.5208333f, Vec2(1316.25f, 2340)},
                 {{1440, 2960}, 0.5208333f, Vec2(1248.75f, 2220)},
                 {{1536, 2048}, 0.6944444f, Vec2(1080, 1920)},
                 {{1080, 1920}, 0.5208333f, {}},
                 {{720, 1280}, 0.5208333f, {}}};
    for (const auto& [screen, scale, size] : cases) {
        EXPECT_FLOAT_EQ(SetBackGroundFit::scaleFor(screen, 5), scale);
        EXPECT_EQ(SetBgFitCanvas::sizeFor(screen), size);
    }
}

TEST_F(ScreenFitterTest, SettingsGivenAfterCreationCount) {
    Node& background = root.addChild("background");
    // The scale goes with the camera size: 0.5208333 * 4.8 / 5 is 0.5.
    background.add<SetBackGroundFit>().SizeCamera = 4.8f;
    Node& screen = canvas.addChild("blurred");
    screen.add<BlurScreenController>();
    background.add<BlurScreenRegister>().image = "ui/glow";
    step();
    EXPECT_TRUE(near(background.scale(), Vec2(0.5f)));
    EXPECT_EQ(screen.get<Image>()->art, Art("ui/glow"));
    // The register removes itself once it has handed its image to the controller.
    EXPECT_FALSE(background.get<BlurScreenRegister>());
}

TEST_F(ScreenFitterTest, AFollowerCopiesEachResizeAndShrinksOnlyIfAllowed) {
    Node& leader = canvas.addChild("leader", {30, 40}, {10, 10});
    Node& growing = canvas.addChild("growing", {0, 0}, {100, 100});
    Node& exact = canvas.addChild("exact", {0, 0}, {100, 100});
    growing.add<RectTransformCloneSize>(leader, false);
    exact.add<RectTransformCloneSize>(leader, true);
    // Adding the component copies nothing yet; the first resize of the leader does.
    EXPECT_EQ(exact.size(), Vec2(100));
    leader.setSize({200, 50});
    // Without leave to shrink, each side keeps the larger value: the width grows to 200 and the
    // height stays 100 although the leader's is 50.
    EXPECT_EQ(growing.size(), Vec2(200, 100));
    EXPECT_EQ(exact.size(), Vec2(200, 50));
    EXPECT_TRUE(near(exact.position(), {30, 40}));
    // Resizing the leader afterwards shows that a destroyed follower no longer takes part.
    growing.destroy();
    step();
    leader.setSize({5, 5});
    EXPECT_EQ(exact.size(), Vec2(5));
}

} // namespace
} // namespace spellbough
