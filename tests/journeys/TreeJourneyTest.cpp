#include "core/GlobalVariable.h"
#include "core/ObjectTag.h"
#include "driver/Commands.h"
#include "engine/render/DrawOrder.h"
#include "journeys/Journey.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/Pruner.h"
#include "treegame/ListTreeController.h"
#include "treegame/RewardController.h"
#include "treegame/UITreeController.h"

namespace spellbough {
namespace {

constexpr Vec2 firstSeed{0, 8.5f};

/// A player on the tree screen.
class TreeVisit : public Journey {
protected:
    explicit TreeVisit(glm::ivec2 windowSize = {540, 960}, std::uint64_t seed = 1) : Journey(windowSize, seed) {
        player.step();
        skipIntroductions();
    }

    Json treeOnShow() { return execute(player, "look")["trees"].at(0); }
    float mass() { return treeOnShow()["mass"]; }
    /// Straight across the window at a share of the tree's height.
    void cutAcross(float shareOfHeight) {
        const Tree& tree = *engine().root().findFirst<Tree>();
        const float y = player.pointOf(tree.node().worldPosition() + Vec2(0, tree.height() * shareOfHeight)).y;
        player.down({40, y});
        for (float x = 80; x < player.windowSize().x; x += 40) player.move({x, y});
        player.up();
    }
    void visitTree() {
        press("_btnKnowledge");
        ASSERT_TRUE(reaches(ObjectTag::SceneKnowlegest));
    }
    /// Turns the tutorial's pages to its end. A swipe over the card may already have turned one.
    void readTutorial() {
        for (int turn = 0; turn < 10 && !player.shows("Swipe across a branch"); ++turn) {
            for (const char* button : {"btnNextTut", "btnOk"}) {
                if (player.canTap(button)) {
                    player.tap(button);
                    break;
                }
            }
            player.wait(0.6f);
        }
        ASSERT_TRUE(sees("Swipe across a branch"));
    }
};

class TreeJourney : public TreeVisit {
protected:
    /// A full-grown first tree, on a visit without the tutorial.
    void growTheFirstTree() {
        player.put("isEnbleTutorialTree", false);
        GameManager::currentData.CurrentMass = 0.25f;
        openLevel(3);
        visitTree();
        player.wait(10);
    }
    void pruneUpToTheSeed() {
        for (int swipes = 0; swipes < 20 && !player.shows("NEW TREE!"); ++swipes) {
            prune();
            player.wait(2.2f);
        }
        ASSERT_TRUE(player.shows("NEW TREE!")) << treeOnShow();
    }
    /// One real swipe across a side bough.
    void prune() {
        if (const auto swipe = pruner::nextSwipe(*engine().root().findFirst<Tree>(), firstSeed))
            player.drag(player.pointOf(swipe->from), player.pointOf(swipe->to), 4);
    }
};

TEST_F(TreeJourney, FromAWonLevelThroughTheTutorialAGiftAndARegrowthToTheNextLevel) {
    openLevel(3);
    solveLevel();
    player.wait(8);
    const int goldBefore = gold();
    visitTree();

    // The tree grows behind the pages, and cannot be cut through them.
    ASSERT_TRUE(sees("Words make it grow"));
    player.wait(7);
    const float budget = treeOnShow()["budget"];
    prune();
    EXPECT_EQ(treeOnShow()["budget"], budget);
    ASSERT_NO_FATAL_FAILURE(readTutorial());
    prune();
    EXPECT_GT(treeOnShow()["budget"], budget);
    EXPECT_FALSE(player.shows("Swipe across a branch"));
    EXPECT_EQ(player.get("isEnbleTutorialTree"), false);

    EXPECT_EQ(player.get("NameDataRewardTree")["ListDataTree"][0]["ListGift"][0]["isClaim"], true);
    EXPECT_GE(gold(), goldBefore + 25);
    press("_btnBack");
    ASSERT_TRUE(sees("YOUR HARVEST"));
    press("_btnReplay");
    press("finishAd");
    player.wait(1);
    EXPECT_LT(treeOnShow()["mass"], budget / 2);

    ASSERT_TRUE(sees("LEVEL 4"));
    press("_btnNextLevel");
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    EXPECT_EQ(player.level(), 4);
}

// The tutorial comes up by itself as the screen opens, so the picker that the player opens at once comes first. Only
// once it has closed do the pages come, and they leave the whole screen within reach.
TEST_F(TreeJourney, TheTutorialWaitsForThePickerOpenedAsTheScreenOpens) {
    for (const float pressedAfter : {0.1f, 0.7f}) {
        SCOPED_TRACE(pressedAfter);
        openLevel(3);
        visitTree();
        player.wait(pressedAfter);
        player.tap("_btnTree:0");
        player.wait(1.5f);
        EXPECT_FALSE(player.canTap("btnOk"));
        EXPECT_TRUE(player.canTap("_btnTree:1"));
        press("CloseBtnTree");
        ASSERT_TRUE(sees("Words make it grow"));
        EXPECT_FALSE(player.canTap("_btnTree:0"));
        ASSERT_NO_FATAL_FAILURE(readTutorial());
        for (const char* button : {"_btnTree:0", "_btnReplay", "_btnNextLevel", "_btnBack"})
            EXPECT_TRUE(player.canTap(button)) << button;
        EXPECT_FALSE(player.canTap("CloseBtnTree"));
    }
}

// Quick presses on OK that come before the next page has come in land on the dim layer, and do nothing: each page is
// seen. Once in, a page takes presses at once.
TEST_F(TreeJourney, QuickPressesOnOKLetEachTutorialPageBeSeen) {
    openLevel(3);
    visitTree();
    ASSERT_TRUE(sees("Words make it grow"));
    pressRepeatedly("btnOk", 3, 0.05f);
    EXPECT_TRUE(player.shows("Swipe to prune"));
    press("btnOk");
    EXPECT_TRUE(player.shows("Reach the gifts"));
    press("btnOk");
    EXPECT_TRUE(sees("Swipe across a branch"));
}

// The second click of a double click on the picker comes before its row has come out, and does not close it. Once
// out, the row takes presses.
TEST_F(TreeJourney, ADoubleClickOpensThePicker) {
    player.put("isEnbleTutorialTree", false);
    openLevel(3);
    visitTree();
    pressTwice("_btnTree:0", 0.02f);
    player.wait(1);
    EXPECT_TRUE(player.canTap("_btnTree:1"));
    player.tap("_btnTree:0");
    player.wait(1);
    EXPECT_FALSE(player.canTap("_btnTree:1"));
}

// So does a double click that closes it: the second click lands on a tree's button, which has slid away.
TEST_F(TreeJourney, ADoubleClickClosesThePicker) {
    player.put("isEnbleTutorialTree", false);
    openLevel(3);
    visitTree();
    for (const char* close : {"_btnTree:2", "CloseBtnTree"}) {
        SCOPED_TRACE(close);
        press("_btnTree:0");
        const Vec2 lockedTree = spotOf("_btnTree:2");
        player.tap(close);
        player.wait(0.3f);
        clickAt(lockedTree);
        player.wait(1.5f);
        EXPECT_FALSE(player.canTap("_btnTree:1"));
        EXPECT_TRUE(player.canTap("_btnTree:0"));
    }
}

// The second press of a quick double press on Back comes before the harvest has grown in, and leaves nothing behind.
// Once the harvest is in, Back leaves.
TEST_F(TreeJourney, AQuickSecondBackShowsTheHarvestInsteadOfLeaving) {
    for (const float pause : {0.02f, 0.08f}) {
        SCOPED_TRACE(pause);
        player.put("isEnbleTutorialTree", false);
        openLevel(3);
        visitTree();
        UITreeController::instance->tally(TypeGift::Gold, 25);
        pressTwice("_btnBack", pause);
        player.wait(1.5f);
        EXPECT_EQ(player.scene(), ObjectTag::SceneKnowlegest);
        EXPECT_TRUE(player.shows("YOUR HARVEST"));
        player.tap("_btnBack");
        EXPECT_TRUE(reaches(ObjectTag::SceneGamePlay));
    }
}

// On a return to the game, the advertisement waits for the tutorial's pages, and comes once they have been read.
TEST_F(TreeJourney, TheReturnsAdvertisementWaitsForTheTutorialsPages) {
    openLevel(3);
    visitTree();
    ASSERT_TRUE(sees("Words make it grow"));
    player.wait(GlobalVariable::defaultAdInterval);
    player.minimise();
    player.restore();
    player.wait(1);
    for (int turn = 0; turn < 5 && player.canTap("btnOk"); ++turn) {
        EXPECT_FALSE(player.canTap("closeAd"));
        player.tap("btnOk");
        player.wait(0.6f);
    }
    EXPECT_FALSE(player.canTap("btnOk"));
    ASSERT_TRUE(player.waitUntil([&] { return player.canTap("closeAd"); }, 3));
    player.tap("closeAd");
    ASSERT_TRUE(player.waitUntil([&] { return player.canTap("_btnBack"); }));
    EXPECT_TRUE(sees("Swipe across a branch"));
}

TEST_F(TreeJourney, AFirstVisitSurvivesACutAcrossTheLowerCrown) {
    openLevel(1);
    solveLevel();
    player.wait(8);
    visitTree();
    ASSERT_NO_FATAL_FAILURE(readTutorial());
    player.wait(10);
    const float whole = treeOnShow()["mass"];

    // Across the lower crown.
    const float y = treeOnShow()["height"].get<float>() * 0.4f;
    player.drag(player.pointOf({-3, y}), player.pointOf({3, y}), 4);
    player.wait(0.1f);
    const float kept = treeOnShow()["mass"];
    ASSERT_LT(kept, whole * 0.75f) << "the swipe should take a good part of the crown";
    ASSERT_GT(kept, whole / 2);
    player.wait(4);
    EXPECT_FALSE(player.shows("too deep"));
    EXPECT_GE(treeOnShow()["mass"], kept);
}

TEST_F(TreeJourney, AVisitInTheMiddleOfALevelComesBackToItsProgress) {
    player.put("isEnbleTutorialTree", false);
    openLevel(3);
    const std::string found = answers().front();
    player.swipe(found);
    player.wait(2);
    visitTree();
    ASSERT_TRUE(sees("LEVEL 3"));
    press("_btnNextLevel");
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    player.wait(1.5f);
    EXPECT_EQ(player.level(), 3);
    EXPECT_TRUE(GameController::instance->findAnswer(found)->isAnser);
}

TEST_F(TreeJourney, PruningUpToTheSeedUnlocksTheNextTree) {
    growTheFirstTree();
    ASSERT_NO_FATAL_FAILURE(pruneUpToTheSeed());

    player.restart();
    player.step();
    openLevel(3);
    visitTree();
    player.wait(1);
    EXPECT_TRUE(player.canTap("_btnTree:1"));
    EXPECT_FLOAT_EQ(treeOnShow()["budget"], 0.03f);
}

TEST_F(TreeJourney, ARegrowAfterTheSeedGrowsTheSameTreeAgain) {
    growTheFirstTree();
    const float budget = treeOnShow()["budget"];
    ASSERT_NO_FATAL_FAILURE(pruneUpToTheSeed());

    press("_btnReplay");
    press("finishAd");
    player.wait(1);
    EXPECT_FLOAT_EQ(treeOnShow()["budget"], budget);
    EXPECT_LT(treeOnShow()["mass"], budget / 2);
    EXPECT_FLOAT_EQ(player.get("Autosave")["CurrentMass"], 0.03f) << "the new tree keeps its own budget";
}

TEST_F(TreeJourney, ADiskThatFillsUpNeverStoresHalfAGiftOrHalfASeed) {
    openLevel(3);
    visitTree();
    RewardController& hub = *RewardController::instance;
    const Handle<RewardItem> seed = hub.HatgiongTreeGO;
    const auto records = [this] { return std::pair(player.get("Autosave"), player.get("NameDataRewardTree")); };
    const std::function<void()> prizes[] = {[&] { hub.ActiveGift(0); },
                                            [&] {
                                                hub.HatgiongTreeGO = seed;
                                                hub.SetActiveReward(firstSeed.x, firstSeed.y);
                                                hub.claimReached();
                                            }};
    const LogCapture log;
    for (const auto& collect : prizes) {
        const auto before = records();
        const std::pair inMemory(GameManager::currentData, GameManager::currrentTreeValue);
        // A little more room each time, until the first thing gets through.
        for (rlim_t room = 0; records() == before; room += 2000) {
            ASSERT_LT(room, 10'000'000);
            std::tie(GameManager::currentData, GameManager::currrentTreeValue) = inMemory;
            const FullDisk full(room);
            collect();
        }
        EXPECT_NE(records().first, before.first);
        EXPECT_NE(records().second, before.second);
    }
}

/// A new player's first tree, cut once straight across the window at a share of its height. The crown begins at about
/// a quarter of the height: the lowest cut takes most of the tree, the middle ones leave a topped trunk and bare
/// stumps that weigh just over half of it, and the highest takes a quarter.
class FirstCutJourney : public TreeVisit, public testing::WithParamInterface<std::tuple<glm::ivec2, float>> {
protected:
    FirstCutJourney() : TreeVisit(std::get<0>(GetParam())) {}
};

TEST_P(FirstCutJourney, ATreeThatKeepsMoreThanHalfGrowsBackAndNoneStandsStill) {
    openLevel(1);
    solveLevel();
    player.wait(8);
    player.put("isEnbleTutorialTree", false);
    visitTree();
    ASSERT_TRUE(player.waitUntil([&] { return mass() >= 0.9f * treeOnShow()["budget"].get<float>(); }));
    const Handle<Tree> tree = engine().root().findFirst<Tree>();
    const float whole = mass();

    cutAcross(std::get<1>(GetParam()));
    const float kept = mass();
    ASSERT_LT(kept, whole) << "the swipe missed the tree";
    const float budget = treeOnShow()["budget"];
    const float halfwayBack = kept + (budget - kept) / 2;
    player.wait(16);
    const bool felled = player.shows("too deep") || !tree;
    const std::string outcome = fmt::format("kept {:.4f} of {:.4f}, then {:.4f}", kept, whole, tree ? mass() : 0.f);
    if (kept > whole / 2) {
        EXPECT_FALSE(felled) << outcome;
        EXPECT_GE(mass(), halfwayBack) << outcome;
    } else {
        EXPECT_TRUE(felled || mass() >= halfwayBack) << "it stands still: " << outcome;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstCutJourney,
                         testing::Combine(testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1170},
                                                          glm::ivec2{720, 960}),
                                          testing::Values(0.22f, 0.28f, 0.32f, 0.36f, 0.45f)),
                         [](const auto& cut) {
                             const glm::ivec2 shape = std::get<0>(cut.param);
                             return fmt::format("{}x{}_at{}", shape.x, shape.y,
                                                static_cast<int>(std::get<1>(cut.param) * 100));
                         });

/// A player who has just won level 10, on the first visit to the tree that it grew.
class GrownTreeJourney : public TreeVisit, public testing::WithParamInterface<int> {
protected:
    GrownTreeJourney() : TreeVisit({540, 960}, GetParam()) {}
    float shareOfBudget() { return mass() / treeOnShow()["budget"].get<float>(); }
};

TEST_P(GrownTreeJourney, RestsOnItsBudgetAndGrowsBackAfterASmallCutOfItsTips) {
    openLevel(10);
    solveLevel();
    player.wait(8);
    player.put("isEnbleTutorialTree", false);
    visitTree();
    player.wait(16);
    EXPECT_LE(shareOfBudget(), 1) << "a cut of less than the excess would leave it over its budget";
    EXPECT_GE(shareOfBudget(), 0.99f);

    const Tree& tree = *engine().root().findFirst<Tree>();
    const float whole = mass();
    const float budget = tree.clampMass;
    cutAcross(0.75f);
    // It may have begun to grow back while the finger was still moving.
    const float taken = (tree.clampMass - budget) / tree.slicedAddMassRatio;
    ASSERT_GT(taken, whole * 0.015f) << "the swipe should take a few tips";
    ASSERT_LT(taken, whole * 0.05f) << "and no more";
    const float kept = mass();
    player.wait(15);
    EXPECT_GT(mass(), kept) << "it did not grow back";
    EXPECT_LE(shareOfBudget(), 1);
    EXPECT_GE(shareOfBudget(), 0.99f) << fmt::format("kept {:.4f} of {:.4f}, then {:.4f}", kept, whole, mass());
}

INSTANTIATE_TEST_SUITE_P(Seeds, GrownTreeJourney, testing::Values(51, 3, 7));

class TreeFramingJourney : public TreeVisit, public testing::WithParamInterface<glm::ivec2> {
protected:
    TreeFramingJourney() : TreeVisit(GetParam()) {}

    /// What the display puts over the sky at the top: the counters, the tree picker and the slicing hint.
    static std::vector<Rect> topPieces() {
        const UITreeController& display = *UITreeController::instance;
        const auto& picker = *engine().root().findFirst<ListTreeController>();
        std::vector<Rect> pieces{screenBounds(*display.txtGold->node().parent()),
                                 screenBounds(*display.txtKnowledge->node().parent()),
                                 screenBounds(picker.BackGround->node())};
        for (const auto& button : picker.ListGOBtn) {
            if (button->activeInHierarchy()) pieces.push_back(screenBounds(*button));
        }
        if (display.panelTutorial->activeInHierarchy())
            pieces.push_back(screenBounds(*display.panelTutorial->findDescendant("plate")));
        return pieces;
    }
    /// Every gift and the seed lie whole on the screen, under none of those pieces.
    void expectPrizesInSight(const std::string& when) {
        const RewardController& hub = *RewardController::instance;
        std::vector<const RewardItem*> prizes;
        for (const auto& gift : hub.ListRewad) prizes.push_back(gift.get());
        ASSERT_TRUE(hub.HatgiongTreeGO) << when;
        prizes.push_back(hub.HatgiongTreeGO.get());

        const Rect screen{Vec2(0), engine().screenSize()};
        const std::vector<Rect> pieces = topPieces();
        for (const RewardItem* prize : prizes) {
            const Vec2 at = prize->node().worldPosition();
            const std::string where = fmt::format("{}: the prize at ({}, {})", when, at.x, at.y);
            const Rect box = viewOf(prize->node()).bounds(Rect::around(prize->node().worldPosition(), prize->size()));
            EXPECT_EQ(screen.intersection(box), box) << where;
            for (const Rect& piece : pieces) EXPECT_TRUE(piece.intersection(box).empty()) << where;
        }
    }
};

TEST_P(TreeFramingJourney, KeepsEveryGiftAndTheSeedWholeAndInSight) {
    openLevel(3);
    visitTree();
    ASSERT_NO_FATAL_FAILURE(readTutorial());
    // While the tree grows and the view follows it.
    for (int second = 0; second < 8; ++second) {
        player.wait(1);
        expectPrizesInSight("growing");
    }
    press("_btnReplay");
    press("finishAd");
    for (int second = 0; second < 8; ++second) {
        player.wait(1);
        expectPrizesInSight("regrown");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TreeFramingJourney,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1170}, glm::ivec2{720, 960}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

} // namespace
} // namespace spellbough
