/*
 * Checks the life of one play: how a parked play reaches the controller, what is counted while it
 * runs, what completion does to the tree and how stars are stored. A controller takes the play
 * parked in initPlayingProperties(), or starts a default one for level 0. Stars go through the
 * world's store under "ls" and the level ID, so they outlast the play that earned them.
 */
#include "scenes/tree/TreeBuilder.h"
#include "support/CoreTest.h"
#include "tree/Tree.h"
#include "tree/TreeEvents.h"
#include "tree/foliage/TreeLeaf.h"
#include "treegame/GPC.h"
#include "treegame/GameLevelProperty.h"
#include "treegame/LevelInitialize.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using testing::ElementsAre;

std::shared_ptr<LevelPlayingProperties> playOf(int levelID) {
    return std::make_shared<LevelPlayingProperties>(std::make_shared<LevelInitializeProperty>(levelID));
}

class PlayController : public CoreTest {
protected:
    GPC& addController() { return root.addChild("play").add<GPC>(); }
};

TEST_F(PlayController, AParkedPlayIsTakenOnceAndItsLevelReplacesThePlaceholder) {
    world.scenes.addTemplate({"GameLevel_3", [](Node& level) { level.add<GameLevelProperty>(); }});
    // Must be parked before the controller is added. Level ID 2 leads to the scene "GameLevel_3",
    // as the scene names count from 1.
    GPC::initPlayingProperties() = playOf(2);
    addController();
    Node& holder = root.addChild("holder");
    holder.addChild("placeholder").add<LevelInitialize>();
    holder.addChild("display");
    step(2);
    ASSERT_EQ(holder.childCount(), 2);
    // The level takes over the placeholder's index, so "display" remains behind it.
    EXPECT_EQ(holder.child(0).name, "GameLevel_3");

    holder.addChild("second placeholder").add<LevelInitialize>();
    step(2);
    // The parked play has been used up, so this placeholder stays and the next controller falls
    // back to level 0.
    EXPECT_EQ(holder.child(2).name, "second placeholder");
    EXPECT_EQ(addController().playingProperties->initializeProperty->levelID, 0);
}

TEST_F(PlayController, ItCountsOnlyWhilePlayingAndAResetStartsOver) {
    GPC& controller = addController();
    LevelPlayingProperties& play = *controller.playingProperties;
    run(1);
    treeEvents().addSlice.emit();
    // From here on neither time nor slices count, so the second round of both leaves the totals at
    // 1.
    controller.gamePreComplete();
    run(1);
    treeEvents().addSlice.emit();
    EXPECT_NEAR(play.time.param(), 1, 0.05f);
    EXPECT_EQ(play.sliced.param(), 1);

    std::vector<std::string> heard;
    play.time.onParamChanged.connect([&](float time) { heard.push_back(fmt::format("time {}", time)); });
    play.sliced.onParamChanged.connect([&](int count) { heard.push_back(fmt::format("sliced {}", count)); });
    // The reset works on the same play object, so these listeners stay connected. Both zeros are
    // announced, slices first, and counting resumes at once without a frame in between.
    controller.softResetGame();
    treeEvents().addSlice.emit();
    EXPECT_THAT(heard, ElementsAre("sliced 0", "time 0", "sliced 1"));
}

TEST_F(PlayController, CompletionLeavesTheTreeStandingBare) {
    GPC& controller = addController();
    const TreeGenerator& generator = buildTreeGenerator(root, {0, 0});
    run(5);
    // The node is kept in its own handle because completion removes the Tree component, after
    // which currentTree is null although the node still stands.
    const Handle<Node> standing = generator.currentTree->node();
    // Without leaves at this point the last check would pass for no reason.
    ASSERT_FALSE(world.findAll<TreeLeaf>().empty());
    controller.gameComplete();
    run(3.2f);
    EXPECT_TRUE(standing);
    EXPECT_FALSE(generator.currentTree);
    EXPECT_TRUE(world.findAll<TreeLeaf>().empty());
}

TEST_F(PlayController, ADamagedStarTextReadsAsNoStars) {
    // An entry counts as a star if it is exactly "1", so "true" does not. With two or four entries
    // the whole text is dropped, even the valid ones.
    const std::pair<const char*, std::array<bool, 3>> cases[] = {
        {"1,0,1", {true, false, true}}, {"true,1,0", {false, true, false}}, {"1,1", {}}, {"1,0,1,1", {}}, {"", {}}};
    for (const auto& [text, stars] : cases) {
        world.store().setString("ls4", text);
        EXPECT_EQ(LevelPref(4).stars, stars) << text;
    }
}

TEST_F(PlayController, StarsAreEarnedUpToTheLimitAndNeverTakenBack) {
    // Each call is a new play, so stars seen again in a later result come from the store.
    const auto finish = [&](float time, int slashes) {
        const auto play = playOf(0);
        play->time.setParam(time);
        play->sliced.setParam(slashes);
        play->initializeProperty->checkAllStarChallenge(*play);
        return world.store().getString("ls0");
    };
    // Finishing gives the first star. The time limit of 6 includes 6 itself, and 3 slashes earn
    // the third star where 4 do not. The last play is too slow at 9, but the second star is kept.
    EXPECT_EQ(finish(6.1f, 4), "1,0,0");
    EXPECT_EQ(finish(6, 4), "1,1,0");
    EXPECT_EQ(finish(9, 3), "1,1,1");
}

} // namespace
} // namespace spellbough
