/*
 * Plays the tree levels from the player's side, pressing buttons by name and comparing what the
 * screen shows with what the game has stored. The fixture moves between scenes and waits for
 * loading to end, while TreeLevelPlayer plants and tends the tree. Live counters come from GPC's
 * playingProperties, so a level has to be in before they are read. Stars are stored per zero-based
 * level ID under "ls" plus that ID, and the menu's buttons are checked against those records.
 */
#include "engine/render/Camera.h"
#include "journeys/Journey.h"
#include "support/TreeLevelPlayer.h"
#include "tree/effects/NutritiveController.h"
#include "treegame/currency/ShopCoinController.h"
#include "treegame/stars/GameStarController.h"

namespace spellbough {

namespace {

// The helpers use ASSERT, which on failure returns from the helper alone; the test that called it
// carries on.
class TreeLevelsJourney : public Journey {
protected:
    TreeLevelsJourney() {
        player.step();
        skipIntroductions();
        player.put("isEnbleTutorialTree", false);
    }

    void enterMenuFromTree() {
        press("toLevelMenu");
        ASSERT_TRUE(reaches("LevelMenu"));
        player.wait(1);
    }
    // Reaches the menu without passing through a tree. A load still under way is waited out first,
    // so that the request for the menu does not fall into it.
    void goToMenu() {
        player.waitUntil([this] { return player.scene() != ObjectTag::SceneLoading; });
        SceneSwitch::loadLevelMenu();
        ASSERT_TRUE(reaches("LevelMenu"));
        player.wait(1);
    }
    void arrive() {
        ASSERT_TRUE(player.waitUntil([] { return !SceneSwitch::inLoading(); }));
        player.wait(1);
    }
    // Looked up through the instance on each call, so a reading after a replay does not rest on a
    // reference from before it.
    static const LevelPlayingProperties& play() { return *GPC::instance->playingProperties; }
    // The buttons are ordered by level ID, and the art name holds one digit per star: a record of
    // "1,0,1" shows as "stars/101".
    static std::string starsOnButton(int levelID) {
        return engine()
            .root()
            .findDescendant("Buttons")
            ->child(levelID)
            .findDescendant("Stars")
            ->get<Image>()
            ->art.name();
    }
};

// One round trip: word game, tree, level menu, a win, the next level, and home again. The double
// presses on the way must not load anything twice or send the player elsewhere.
TEST_F(TreeLevelsJourney, FromTheWordGameThroughALevelAndBackWithThePlayersRecordsUntouched) {
    openLevel(3);
    press("_btnKnowledge");
    enterMenuFromTree();
    const auto records = [this] {
        return Json{player.get(GameManager::autoSave), player.get(GameManager::NameDataRewardTree),
                    player.get("currentLevelSave"), GameManager::currentIDMap, GameManager::currentData.CurrentMass};
    };
    // Taken once the tree has been visited, so that whatever opening level 3 and the tree wrote is
    // already in it and only the tree levels could make a difference.
    const Json before = records();

    press("openLevel:0");
    ASSERT_TRUE(sees("LEVEL 1"));
    EXPECT_TRUE(player.shows("06"));
    press("playButton");
    player.tap("playButton");
    arrive();
    TreeLevelPlayer gardener(player, 0);
    gardener.plant();
    ASSERT_TRUE(gardener.tend(6));

    // A planting after the win must not start the clock over.
    const float time = play().time.param();
    gardener.plant();
    ASSERT_TRUE(sees("COMPLETE!"));
    EXPECT_EQ(play().time.param(), time);
    EXPECT_EQ(engine().time.scale, 0);
    for (const auto* star : engine().findAll<TwinkleStarController>()) EXPECT_TRUE(star->isFilled());

    press("nextLevelButton");
    // Both taps follow the first press at once. The first choice has to stand, so level 2 opens
    // and not the menu.
    player.tap("nextLevelButton");
    player.tap("toLevelMenu");
    arrive();
    EXPECT_TRUE(player.shows("LEVEL 2"));
    press("show");
    player.wait(0.5f);
    press("toLevelMenu");
    arrive();
    EXPECT_EQ(starsOnButton(0), "stars/111");
    press("back");
    ASSERT_TRUE(reaches(ObjectTag::SceneMainMenu));
    // The completion panel stopped time with a scale of 0; leaving for the main menu must not
    // carry that into the word game.
    EXPECT_EQ(engine().time.scale, 1);
    EXPECT_EQ(records(), before);

    player.put("ls1", "1,0,1");
    // A record with too few entries counts as no stars at all, hence "stars/000" below and not
    // "stars/110".
    player.put("ls2", "1,1");
    player.restart();
    goToMenu();
    EXPECT_EQ(starsOnButton(0), "stars/111");
    EXPECT_EQ(starsOnButton(1), "stars/101");
    EXPECT_EQ(starsOnButton(2), "stars/000");
}

TEST_F(TreeLevelsJourney, ALevelsStarsAreStoredAtItsWinAndOutliveAKillDuringItsClosingAnimation) {
    for (const float secondsLater : {0.f, 1.f, 3.f}) {
        SCOPED_TRACE(secondsLater);
        // Cleared in each round, so that the full record found after the restart can only come
        // from this round's win.
        player.put("ls0", "0,0,0");
        openLevel(3);
        press("_btnKnowledge");
        enterMenuFromTree();
        press("openLevel:0");
        press("playButton");
        arrive();
        TreeLevelPlayer gardener(player, 0);
        gardener.plant();
        ASSERT_TRUE(gardener.tend(6));
        player.wait(secondsLater);
        player.restart();
        // Read before any scene is opened again, so it shows what was stored before the restart.
        EXPECT_EQ(player.get("ls0"), "1,1,1");
        goToMenu();
        EXPECT_EQ(starsOnButton(0), "stars/111");
    }
}

TEST_F(TreeLevelsJourney, TheCountersFollowThePlayThroughAPauseAFelledTreeAndAReplay) {
    TreeLevelPlayer::open(player, 1);
    player.wait(1.2f);
    // A level stroke across the middle, from x = -1 to x = 2 in world units.
    player.drag(player.pointOf({-1, 0.4f}), player.pointOf({2, 0.4f}));
    EXPECT_TRUE(player.shows(": 02"));
    EXPECT_TRUE(player.shows(": 01"));

    press("show");
    const float paused = play().time.param();
    player.wait(1);
    // Exact equality is meant: a paused clock may not advance by even one frame.
    EXPECT_EQ(play().time.param(), paused);
    press("hide");
    player.wait(0.6f);
    EXPECT_GT(play().time.param(), paused);

    TreeLevelPlayer gardener(player, 1);
    gardener.plant();
    EXPECT_EQ(play().sliced.param(), 0);
    player.wait(3);
    EXPECT_GT(TreeLevelPlayer::ground(0).generator->currentTree->height(), 2);

    press("show");
    player.wait(0.5f);
    press("replay");
    arrive();
    EXPECT_EQ(play().initializeProperty->levelID, 1);
    // arrive() waits one second after loading, so a clock that began again reads about 1, while
    // one that ran on would read several seconds.
    EXPECT_NEAR(play().time.param(), 1, 0.1f);
}

TEST_F(TreeLevelsJourney, ASlowWinOfTheLastLevelMissesAStarAndLeadsToTheMenu) {
    TreeLevelPlayer::open(player, 5);
    // Sets the clock to 65 seconds, shown as 01:05, and then emits the signal for filled stars,
    // which brings the win without growing a tree. Only the middle star is lost, and the panel's
    // children follow the same order as the stored "1,0,1".
    GPC::instance->playingProperties->time.setParam(65);
    engine().root().findFirst<GameStarController>()->onStarsFilledAll.emit();
    ASSERT_TRUE(sees("COMPLETE!"));
    EXPECT_TRUE(player.shows("01:05"));
    Node& stars = *engine().root().findDescendant("completion panel")->find("Panel/Content/Stars");
    EXPECT_FALSE(stars.child(1).at("Correct").active());
    EXPECT_TRUE(stars.child(2).at("Correct").active());
    EXPECT_EQ(player.get("ls5"), "1,0,1");
    press("nextLevelButton");
    EXPECT_TRUE(reaches("LevelMenu"));
}

// The first grant belongs to the free button and the rest to buttonClick:0 onward, so index 2
// presses buttonClick:1. The stored coins must run 55, 105, 255 and so on up to 1305, which needs
// a player who starts with none.
TEST_F(TreeLevelsJourney, TheShopsGrantAtOnceAndTheCountersCatchUp) {
    goToMenu();
    const struct {
        const char *button, *key;
        std::array<int, 6> grants;
    } shops[] = {{"showShopCoin", "coin", {55, 50, 150, 200, 350, 500}},
                 {"showShopSeed", "seed", {5, 15, 25, 35, 45, 55}}};
    for (const auto& [button, key, grants] : shops) {
        press(button);
        player.wait(0.5f);
        int total = 0;
        for (int i = 0; i < std::ssize(grants); ++i) {
            press(i == 0 ? "freeAdsClick" : "buttonClick:" + std::to_string(i - 1));
            EXPECT_EQ(player.get(key), total += grants[i]);
        }
        // The stored total is already complete here, but the counter on screen may only reach it
        // after the shop has closed.
        EXPECT_FALSE(player.shows(std::to_string(total)));
        press("hide");
        player.wait(1.2f);
        EXPECT_TRUE(player.shows(std::to_string(total)));
    }

    press("showShopCoin");
    EXPECT_TRUE(sees("COINS"));
    // The shop has been opened before, so a second controller would mean that each opening builds
    // another one.
    EXPECT_EQ(engine().findAll<ShopCoinController>(Node::Search::All).size(), 1U);
}

// A card that is closing, or has only just gone, lets no press through to the level card under it, nor plays.
TEST_F(TreeLevelsJourney, TheMenusCardsTakeNoPressOnceTheyBeginToClose) {
    goToMenu();
    // The pauses straddle the moment when the card goes, where a press could fall through to what
    // lies beneath.
    for (const float pause : {0.25f, 0.3f, 0.35f}) {
        SCOPED_TRACE(pause);
        press("showShopCoin");
        // The spot is noted while the card is open, because the later click has to land there
        // whether or not the button still exists.
        const Vec2 close = spotOf("hide");
        player.tap("hide");
        player.wait(pause);
        clickAt(close);
        player.wait(1);
        EXPECT_FALSE(player.canTap("playButton"));
        EXPECT_TRUE(player.canTap("showShopCoin"));
    }

    press("openLevel:0");
    const Vec2 play = spotOf("playButton");
    player.tap("hide");
    player.wait(0.1f);
    clickAt(play);
    // Long enough for a wrongly started level to have left the menu.
    player.wait(2);
    EXPECT_EQ(player.scene(), "LevelMenu");
    EXPECT_TRUE(player.canTap("openLevel:0"));
}

TEST_F(TreeLevelsJourney, TwoFingersZoomWithinTheLevelWithoutCutting) {
    TreeLevelPlayer::open(player, 2);
    player.wait(3);
    const Rect whole = Camera::main()->visibleWorld();
    // Each argument is a finger's distance from the middle, so pinch(30, 110) spreads the fingers
    // from 60 to 220 pixels apart.
    const auto pinch = [this](float from, float to) {
        const Vec2 middle{420, 700};
        player.down(middle - Vec2(from, 0), 0);
        player.down(middle + Vec2(from, 0), 1);
        player.move(middle - Vec2(to, 0), 0);
        player.move(middle + Vec2(to, 0), 1);
        player.up(0);
        player.up(1);
    };
    pinch(30, 110);
    const Rect close = Camera::main()->visibleWorld();
    EXPECT_LT(close.size().y, whole.size().y * 0.7f);
    // The view lies inside the whole level if cutting it to the level's bounds changes nothing;
    // the margin of 0.01 absorbs rounding.
    EXPECT_EQ(close.intersection(whole.grown(0.01f)), close);
    EXPECT_EQ(play().sliced.param(), 0);
    // Closes by a factor of 11 after opening by less than 4, so the view has to stop at the whole
    // level instead of growing past it.
    pinch(110, 10);
    EXPECT_LT(glm::distance(Camera::main()->visibleWorld().min, whole.min), 0.01f);
}

TEST_F(TreeLevelsJourney, AReplantedTreeFindsTheNutrientFullAgain) {
    TreeLevelPlayer::open(player, 2);
    TreeLevelPlayer gardener(player, 2);
    gardener.plant();
    // Waits until the first tree has used up the nutrient, since otherwise the second planting
    // would prove nothing.
    ASSERT_TRUE(player.waitUntil([] { return engine().findAll<NutritiveController>().empty(); }));
    gardener.plant();
    EXPECT_TRUE(gardener.tend(15));
}

class EachTreeLevel : public TreeLevelsJourney, public testing::WithParamInterface<int> {};

// A single play may fail, but with 5 plays more than 5 / 2 = 2 must be perfect, so at least 3. The
// stored record must be full at the end even if the last play was a poor one.
TEST_P(EachTreeLevel, FollowingTheHintEarnsThreeStarsOnMostTrees) {
    constexpr int plays = 5;
    const LevelLimits limits = limitsOf(LevelData::getLevelStarChallenges(GetParam()));
    int perfect = 0;
    for (int i = 0; i < plays; ++i) {
        TreeLevelPlayer::open(player, GetParam());
        TreeLevelPlayer gardener(player, GetParam());
        gardener.plant();
        if (!gardener.tend(limits.seconds) || play().time.param() > limits.seconds) continue;
        if (play().sliced.param() <= limits.slashes && sees("COMPLETE!")) ++perfect;
    }
    EXPECT_GT(perfect, plays / 2);
    EXPECT_EQ(player.get("ls" + std::to_string(GetParam())), "1,1,1");
}

TEST_P(EachTreeLevel, DoingNothingDoesNotWin) {
    TreeLevelPlayer::open(player, GetParam());
    // The wait has to run out for the test to pass, so each level costs the full 25 seconds of
    // play.
    EXPECT_FALSE(player.waitUntil(TreeLevelPlayer::hasWon, 25));
}

// Range leaves out its end, so the IDs run from 0 to maxLevel - 1.
INSTANTIATE_TEST_SUITE_P(, EachTreeLevel, testing::Range(0, LevelMenuController::maxLevel));

} // namespace

} // namespace spellbough
