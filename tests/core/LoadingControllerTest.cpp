/*
 * Puts the loading controller in front of two stub scenes that only note their own names when
 * built. Nothing may be built after 2.8 seconds, and a scene must follow within one more second;
 * which one depends on whether records were reloaded first.
 */
#include "core/LoadingController.h"

#include "support/CoreTest.h"

namespace spellbough {
namespace {

class LoadingControllerTest : public CoreTest {
protected:
    /// The scenes that are built after the loading screen, in order.
    std::string scenesAfterLoading() {
        // Names are appended, so building a second scene, or the same one twice, would lengthen
        // the text and fail the comparison.
        std::string built;
        for (const char* name : {ObjectTag::SceneMainMenu, ObjectTag::SceneGamePlay})
            world.scenes.add(name, {[&built, name](Node&) { built += name; }});
        auto& controller = canvas.add<LoadingController>();
        controller.imLoading = canvas.addChild("bar").add<Image>();
        controller.imLoadingTran = canvas.addChild("marker");
        run(2.8f);
        EXPECT_EQ(built, "");
        run(1);
        return built;
    }
};

TEST_F(LoadingControllerTest, ANewPlayerLandsInTheWordGameWithoutSeeingTheMenu) {
    EXPECT_EQ(scenesAfterLoading(), "GamePlayWordLast");
}

TEST_F(LoadingControllerTest, AReturningPlayerLandsInTheMenu) {
    // Must precede the helper, which already runs the controller to its choice of scene.
    reloadRecords();
    EXPECT_EQ(scenesAfterLoading(), "MainMenuNew");
}

} // namespace
} // namespace spellbough
