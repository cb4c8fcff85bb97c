/*
 * Checks which background a page gets and how a level's colours and canvas scale are applied. The
 * menu and picture tests set the shared cursor in GameManager, open the background and read the
 * nodes that result. The theme and canvas tests build their nodes inactive, wire them up and then
 * activate them, since activation is what applies the settings. Both clear the static instances at
 * the end of each case, as the next one builds new objects.
 */
#include "board/BoardLinks.h"
#include "ingame/BackGroundController.h"
#include "ingame/ListLevelBackGroundInGame.h"
#include "ingame/LoadColorIngame.h"
#include "ingame/SetCanvasIngame.h"
#include "support/CoreTest.h"
#include "toolkit/SetBackGroundFit.h"

namespace spellbough {
namespace {

class Backgrounds : public CoreTest {
protected:
    // Levels after the newest keep the status they had. An id beyond the last level completes them
    // all and leaves none in progress.
    static void completeLevelsBefore(int newest) {
        for (GroupData& group : GameManager::currentDataLevel.ListGroup) {
            for (LevelDataWord& level : group.ListLevel) {
                if (level.IDLevel < newest) level.StatusLevel = StatusLevel::Complete;
                if (level.IDLevel == newest) level.StatusLevel = StatusLevel::During;
            }
        }
    }

    /// Each of its backgrounds is named after its page's index.
    BackGroundController& startMenuBackground() {
        auto& holder = root.addChild("holder").add<BackGroundController>();
        holder.SizeCamera = 7;
        for (int page = 0; page < 33; ++page)
            holder.ListBackGround.push_back({std::to_string(page), [](Node& node) { node.add<SetBackGroundFit>(); }});
        // The holder is fully set up before this step, and the tests read its first child right
        // after it.
        step();
        return holder;
    }

    const GroupData& firstGroup = GameManager::currentDataLevel.ListGroup[0];
};

TEST_F(Backgrounds, TheMenuOpensOnTheNewestLevelsPageAndThenFollowsTheCursor) {
    // One past the first group's last level, which is the first level of the second group, index
    // 1.
    const int newest = firstGroup.ListLevel.back().IDLevel + 1;
    completeLevelsBefore(newest);
    BackGroundController& holder = startMenuBackground();
    EXPECT_EQ(GameManager::currentIDMap, newest);
    EXPECT_EQ(GameManager::currentIDGroup, 1);
    // Pages count from 0 across all groups, so the second group's first page has the first group's
    // page count as its index. With 3 pages in the first group, they would be 0 to 2 and the next
    // would be 3.
    EXPECT_EQ(holder.node().child(0).name, std::to_string(firstGroup.CountPage));
    EXPECT_EQ(holder.node().child(0).get<SetBackGroundFit>()->SizeCamera, 7);

    // Moving the cursor is followed by an explicit OpenBG. The new background is then the second
    // child, named after page 0.
    GameManager::moveCursorTo(1);
    holder.OpenBG();
    EXPECT_EQ(holder.node().child(1).name, "0");
}

TEST_F(Backgrounds, AFinishedGameRestsOnItsLastLevel) {
    // No level has the id 501, so all are complete, and the cursor has to stop at level 500 on the
    // last of the 33 pages.
    completeLevelsBefore(501);
    EXPECT_EQ(startMenuBackground().node().child(0).name, "32");
    EXPECT_EQ(GameManager::currentIDMap, 500);
}

TEST_F(Backgrounds, ThePictureBackgroundShowsTheCursorsPage) {
    // The node starts inactive and the test never activates it, so OpenBG itself has to get the
    // picture running.
    auto& background = canvas.addChild("background").setActive(false).add<ListLevelBackGroundInGame>();
    background.imageBg = background.node().addChild("picture").add<Image>();
    background.ListImage = {"icon/sun", "icon/leaf"};
    // The index counts from 0, so page 1 takes the second picture of the list.
    GameManager::currentIDPage = 1;
    background.OpenBG();
    EXPECT_TRUE(background.imageBg->isRunning());
    EXPECT_EQ(background.imageBg->art, Art("icon/leaf"));
}

// Opaque black is the one colour that asks for the dark art; anything else, a translucent black included, tints.
TEST_F(Backgrounds, OnlyAnOpaqueBlackGridBackgroundGivesTheDarkArt) {
    const Color tinted{0, 0, 0, 0.5f};
    const Color black{0, 0, 0, 1};
    const Color green{0.2f, 0.6f, 0.3f, 1};
    const struct {
        Color background;
        Art art;
        Color color;
    } cases[] = {{black, "icon/lock", Color(1)}, {tinted, "icon/sun", tinted}, {green, "icon/sun", green}};
    for (const auto& [background, art, color] : cases) {
        SCOPED_TRACE(testing::Message() << "alpha " << background.a << ", red " << background.r);
        // Inactive until everything below is assigned, so the theme doesn't start with empty
        // references.
        Node& scene = root.addChild("scene").setActive(false);
        auto& links = scene.addChild("links").add<BoardLinks>();
        auto& theme = scene.addChild("theme").add<LoadColorIngame>();
        theme.Parentbg = scene.addChild("backgrounds");
        // Starts with the sun, so a tinted case shows that the art was left alone and the black
        // case that it was replaced.
        theme.WordContainer = scene.addChild("container").add<Image>("icon/sun");
        theme.WordLinked = scene.addChild("linked").add<Image>();
        theme.imagecontentBlack = "icon/lock";
        LoadColorIngame::bgIngame page;
        page.ColorMain = {1, 0.4f, 0.3f, 1};
        page.ColorBgContain = background;
        page.GOBg = {"page", [](Node&) {}};
        // The same entry for all 33 pages makes the result independent of the page the cursor is
        // on.
        theme.ListbgIngame.assign(33, page);
        // Activation applies the theme at once: the checks follow without a step.
        scene.setActive(true);

        EXPECT_EQ(theme.WordContainer->art, art);
        EXPECT_EQ(theme.WordContainer->color, color);
        EXPECT_EQ(theme.WordLinked->color, page.ColorMain);
        EXPECT_EQ(links.theme.isDark(), background == black);
        EXPECT_EQ(theme.Parentbg->child(0).name, "page");
        scene.destroy();
        step();
        // The scene is gone by now, so these pointers are cleared before the next case creates its
        // own theme and links.
        LoadColorIngame::instance = nullptr;
        BoardLinks::instance = nullptr;
    }
}

TEST(CanvasFit, FollowsTheWidthOfAScreenNarrowerThan9To16AndTheHeightOfAWiderOne) {
    constexpr float asSetInTheScene = 0.5f;
    // 1080 x 1920 is exactly 9:16 and keeps the 0.5 set in the scene. 1080 by 2340 is about 0.46,
    // narrower than 0.5625, so the match becomes 0 and the canvas is long. 1536 by 2048 is 0.75,
    // wider, so it becomes 1.
    const struct {
        Vec2 screen;
        float match;
        bool isLong;
    } cases[] = {
        {{1080, 1920}, asSetInTheScene, false},
        {{1080, 2340}, 0, true},
        {{1536, 2048}, 1, false},
    };
    for (const auto& [screen, match, isLong] : cases) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        TestPlatform platform;
        Engine world(platform, screen);
        auto& links = world.root().addChild("links").add<BoardLinks>();
        Node& canvas = Canvas::addTo(world.root(), "canvas");
        canvas.get<Canvas>()->scaler.match = asSetInTheScene;
        // Activated only once it has its canvas, and after the links exist, because the
        // long-canvas flag is expected on both.
        auto& fit = world.root().addChild("fit").setActive(false).add<SetCanvasIngame>();
        fit.canvas = canvas.get<Canvas>();
        fit.node().setActive(true);

        EXPECT_EQ(canvas.get<Canvas>()->scaler.match, match);
        EXPECT_EQ(fit.isLongCanvas, isLong);
        EXPECT_EQ(links.isLongCanvas, isLong);
        // The world is destroyed at the end of each pass, and these static pointers would outlive
        // it.
        SetCanvasIngame::instance = nullptr;
        BoardLinks::instance = nullptr;
    }
}

} // namespace
} // namespace spellbough
