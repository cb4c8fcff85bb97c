/*
 * Builds popups from a small recipe and checks what PopupGenerator sets up around them: a layer, a
 * camera, a canvas and a blurred or plain backdrop. The first test renders to an offscreen window
 * and judges the result by single pixels; the second replaces the display with one that can't
 * blur. The last two compare node and component counts before and after, since a popup that is
 * destroyed or refused must leave the scene as it was.
 */
#include "toolkit/PopupGenerator.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

Template popupOn(std::string layer) {
    // The layer is captured by value because the recipe runs later, when the argument is gone.
    return {"popup", [layer](Node& node) {
                auto& popup = node.stretch().add<PopupGenerator>();
                popup.layer = layer;
                popup.background = node.addChild("dim").stretch().add<Image>(Color::hex(0, 0.5f));
                popup.unsupportBackground = node.addChild("plain").stretch().add<Image>(Color::hex(0, 0.9f));
                node.addChild("card", {0, 0}, {400, 400}).add<Image>(Color::hex(0xff0000));
            }};
}

using PopupGeneratorTest = EngineTest;

TEST_F(PopupGeneratorTest, BlursAndDimsTheSceneButNotThePopup) {
    // At half of 1080 by 1920, the 400 wide card covers 200 pixels around x = 270, from 170 to
    // 370. That is why x = 172 is card and x = 167 isn't.
    Window window({.size = glm::ivec2(540, 960), .offscreen = true});
    world.display = &window;
    Camera::main()->background = Color::hex(0);
    canvas.addChild("right half").setAnchors({0.5f, 0}, {1, 1}).add<Image>();
    auto& popup = PopupGenerator::Instantiate(popupOn("2"));
    // A layer given as a number is replaced by its name.
    EXPECT_EQ(popup.layer, "Popup");
    EXPECT_EQ(popup.camera->node().name, "[Popup:1] - Camera");
    EXPECT_EQ(popup.canvas->node().name, "[Popup:1] - Canvas");
    run(0.2f);
    const Bitmap shown = window.screenshot();
    // White under a half-transparent black gives about 128. The edge of the white half lies at x =
    // 270, so light at 264 and a darker tone at 276 show the blur spreading across it.
    EXPECT_NEAR(shown.at(530, 100).g, 128, 4);
    EXPECT_GT(shown.at(264, 100).g, 15);
    EXPECT_LT(shown.at(276, 100).g, 112);
    EXPECT_EQ(shown.at(172, 480).r, 255);
    EXPECT_EQ(shown.at(167, 480).r, 0);

    popup.animateHide(0.1f);
    run(0.2f);
    const Bitmap hidden = window.screenshot();
    EXPECT_EQ(hidden.at(264, 100).g, 0);
    EXPECT_EQ(hidden.at(276, 100).g, 255);
    EXPECT_TRUE(world.findAll<CameraBlur>().empty());
    // The world belongs to the fixture and outlives the local window, so the pointer must not stay
    // behind.
    world.display = nullptr;
}

TEST_F(PopupGeneratorTest, WithoutBlurThePlainLayerFadesIn) {
    struct PlainDisplay : Display {
        bool supportsBlur() const override { return false; }
        void prefetch(Art /*art*/) override {}
        bool isPrefetching() const override { return false; }
    } display;
    world.display = &display;
    const auto& popup = PopupGenerator::Instantiate(popupOn("Popup"));
    run(0.2f);
    EXPECT_FALSE(popup.background->node().active());
    EXPECT_TRUE(popup.unsupportBackground->node().active());
    // The fade ends at the alpha set in the recipe, not at 1.
    EXPECT_EQ(popup.unsupportBackground->color.a, 0.9f);
    world.display = nullptr;
}

TEST_F(PopupGeneratorTest, LeavesNothingBehindWhenDestroyedInMidShow) {
    const int nodes = root.childCount();
    const Node& camera = Camera::main()->node();
    const std::size_t components = camera.components().size();
    auto& popup = PopupGenerator::Instantiate(popupOn("Popup"));
    step(2);
    // Destroying the popup during this one-second show must also take back what it added to the
    // main camera.
    popup.animateShow(1);
    popup.node().destroy();
    step(2);
    EXPECT_EQ(root.childCount(), nodes);
    EXPECT_EQ(camera.components().size(), components);
}

TEST_F(PopupGeneratorTest, RefusesWithoutItsLayerCanvasOrCamera) {
    const int nodes = root.childCount();
    const auto expectRefusal = [&](const Template& recipe, const char* reason) {
        EXPECT_THAT([&] { PopupGenerator::Instantiate(recipe); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
        // A frame passes first so that nodes marked for destruction are gone before the count.
        step();
        EXPECT_EQ(root.childCount(), nodes);
    };
    // Layer numbers run from 0 to 31, one for each bit of the mask, and trailing text such as "2x"
    // spoils a number.
    for (const char* layer : {"32", "-1", "2x", "", "Nowhere"}) expectRefusal(popupOn(layer), "layer");
    EXPECT_EQ(Camera::main()->cullingMask, ~0U);
    canvas.setActive(false);
    expectRefusal(popupOn("Popup"), "canvas");
    Camera::main()->destroy();
    step();
    // The canvas is still off here, yet the camera is named as the reason, so the camera is
    // checked before the canvas.
    expectRefusal(popupOn("Popup"), "needs a main camera");
}

} // namespace
} // namespace spellbough
