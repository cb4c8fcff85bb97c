/*
 * Checks the buttons, popup, tutorial and tree picker of the tree scene by calling their handlers
 * directly and letting time run. The handlers start animations and delayed steps, so the waits
 * matter: many cases press a button while an earlier popup, video or change is still under way.
 * Two fixtures add helpers to the shared scene, one for the popup and tutorial, one for the
 * picker. What must outlast the scene is read from the store.
 */
#include "scenes/treegame/TreeTutorialLook.h"
#include "tree/TreeEvents.h"
#include "tree/slicing/SliceController.h"
#include "treegame/ListTreeController.h"
#include "treegame/TreeScreenTest.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class TreeDisplay : public TreeScreenTest {
protected:
    static bool isPopupUp() { return display().PanelPopup->node().active(); }
    void regrow() {
        display()._btnReplay();
        step(2);
        watchAd();
    }
    void openTutorial() {
        // Replaces the false that the base fixture stored, and so has to come before the scene is
        // opened.
        StStorageLocal::SetBool(UITreeController::isEnbleTutorialTree, true);
        openTree();
        run(0.9f);
    }
    static void pressOk(TreeTutorialPages& pages, int times) {
        while (times-- > 0) pages.btnOk();
    }
};

TEST_F(TreeDisplay, TheLabelSaysWhereLeavingLeadsAndOnlyAWonLevelIsLeftBehind) {
    const struct {
        int level;
        StatusLevel status;
        bool pageUnlocked, tutorialReplay;
        const char* label;
        int cursorAfter;
    } cases[] = {
        {7, StatusLevel::Complete, false, false, "LEVEL 8", 8},
        {7, StatusLevel::During, false, false, "LEVEL 7", 7},
        {7, StatusLevel::Complete, true, false, "MAIN MENU", 7},
        {1, StatusLevel::Complete, false, true, "MAIN MENU", 1},
        {500, StatusLevel::Complete, false, false, "MAIN MENU", 500},
    };
    for (const auto& [level, status, pageUnlocked, tutorialReplay, label, cursorAfter] : cases) {
        SCOPED_TRACE(label);
        GameManager::currentIDMap = level;
        GameManager::findLevel(level)->StatusLevel = status;
        GameManager::instance->isUnlockListGroup = pageUnlocked;
        GameManager::instance->isShowtutSetting = tutorialReplay;
        openTree();
        EXPECT_EQ(display().txtLevel->text, label);

        display()._btnBack();
        // Both buttons are pressed, yet the scene is left only once: a won level 7 moves the
        // cursor to 8, not to 9.
        display()._btnNextLevel();
        run(0.9f);
        EXPECT_EQ(world.scenes.current(), ObjectTag::SceneKnowlegest);
        run(0.2f);
        EXPECT_EQ(world.scenes.current(), label[0] == 'L' ? ObjectTag::SceneGamePlay : ObjectTag::SceneMainMenu);
        EXPECT_EQ(GameManager::currentIDMap, cursorAfter);
    }
}

TEST_F(TreeDisplay, BackSumsUpTheGiftsOnceAndThenLeaves) {
    hangGift(TypeGift::Gold, 25);
    hangGift(TypeGift::Gold, 50);
    hangGift(TypeGift::HintRandom, 1);
    hangGift(TypeGift::HintGreat, 2);
    hangGift(TypeGift::HintPick, 3);
    const int late = hangGift(TypeGift::Gold, 10);
    openTree();
    // IDs are given out in order from 0, so this collects the five gifts before the late one and
    // leaves that hanging.
    for (int gift = 0; gift < late; ++gift) collect(gift);
    display()._btnBack();
    run(1.5f);
    // Gold is added up, 25 + 50 = 75, while each kind of hint keeps its own number, in the reverse
    // of the order they were hung in.
    EXPECT_THAT(textsOn(*display().parentGoldGift), ElementsAre("75"));
    EXPECT_THAT(textsOn(*display().parentHintGift), ElementsAre("3", "2", "1"));
    EXPECT_FALSE(display().ButtonNextLevel->active());
    const UserData paid = storedPlayer();
    EXPECT_EQ(std::tuple(paid.CountHintRandom, paid.CountHintGreat, paid.CountHintPick), std::tuple(1, 2, 3));

    // A gift that comes in while the sum is shown must not bring up a second one: the next press
    // leaves.
    collect(late);
    display()._btnBack();
    run(1.1f);
    EXPECT_EQ(world.scenes.current(), ObjectTag::SceneGamePlay);
}

TEST_F(TreeDisplay, AVideoRegrowsADeadTreeAndThePopupOffersThatOnlyOnce) {
    const int gift = hangGift(TypeGift::Gold, 25);
    openTree();
    // The handle turns false once its tree is destroyed, which shows below that a new tree has
    // taken its place.
    const Handle<Tree> dead = tree();
    treeEvents().onTreeDied.emit();
    run(0.5f);
    ASSERT_TRUE(display().btnWatchVideo->activeInHierarchy());
    EXPECT_FALSE(display().parentGoldGift->activeInHierarchy());
    EXPECT_THAT(textsOn(display().PanelPopup->node()), Contains(HasSubstr("too deep")));

    regrow();
    EXPECT_FALSE(dead);
    EXPECT_FLOAT_EQ(tree().clampMass, 0.12f);
    EXPECT_EQ(hub().CountRePlayCutTree, 0);
    EXPECT_TRUE(display().ButtonNextLevel->active());

    // While the first popup is still closing.
    collect(gift);
    display()._btnBack();
    run(1.5f);
    ASSERT_TRUE(isPopupUp());
    EXPECT_TRUE(display().btnNextLEvel->activeInHierarchy());
    EXPECT_FALSE(display().btnWatchVideo->active());
    EXPECT_THAT(textsOn(display().PanelPopup->node()), Contains(HasSubstr("Win levels")));
}

TEST_F(TreeDisplay, ATreeThatDiesDuringTheVideoLeavesTheNewOneItsButtons) {
    openTree();
    run(3);
    // The cut comes right before the replay, so the old tree's death can still be pending when the
    // new tree stands. It must not then open the popup or hide the new tree's buttons.
    SliceController::instance->slice(tree(), {-1, 0.2f}, {1, 0.2f}, 0.1f);
    regrow();
    run(2);
    EXPECT_FALSE(isPopupUp());
    EXPECT_TRUE(display().ButtonNextLevel->active());
    EXPECT_TRUE(display().ButtonReGrow->active());
}

TEST_F(TreeDisplay, TheTutorialHoldsThePlayAndIsDoneOnlyAfterASlash) {
    openTutorial();
    // Back on the first page and next on the last one change nothing. Only OK leads out of the
    // last page.
    display().btnBackTut();
    EXPECT_EQ(display().IndexPanel, 0);
    pressOk(display(), 2);
    display().btnNextTut();
    EXPECT_EQ(display().IndexPanel, 2);
    display().btnBackTut();
    EXPECT_TRUE(display().ListPanelTutol[1]->activeInHierarchy());
    EXPECT_FALSE(display().ListPanelTutol[2]->active());
    treeEvents().addSlice.emit();
    EXPECT_TRUE(display().isShowTut);

    // From page 1 the first OK leads to page 2 and the second closes the pages. The panel then
    // stays up with its hint, and the tutorial stays owed, until a slash is made.
    pressOk(display(), 2);
    run(1.1f);
    EXPECT_TRUE(display().panelTutorial->active());
    EXPECT_TRUE(UITreeController::isTutorialOwed());
    treeEvents().addSlice.emit();
    EXPECT_FALSE(display().panelTutorial->active());
    EXPECT_FALSE(UITreeController::isTutorialOwed());
}

TEST_F(TreeDisplay, ASlashBeforeTheHintDoesNotLeaveTheHintUpForGood) {
    openTutorial();
    pressOk(display(), 3);
    // The slash falls between the last OK and the hint. If it went unnoticed, the hint would come
    // up afterwards and wait for a slash already made.
    treeEvents().addSlice.emit();
    run(1.1f);
    EXPECT_FALSE(display().panelTutorial->active());
}

TEST_F(TreeDisplay, TheReplayEndsInTheMenuAndLeavesTheTutorialOwed) {
    StStorageLocal::SetBool(UITreeController::isEnbleTutorialTree, true);
    TutorialTreeSetting& replay = buildTreeTutorialReplay(canvas);
    replay.Show();
    run(1.1f);
    ASSERT_TRUE(replay.ListPanelTutol[0]->activeInHierarchy());
    pressOk(replay, 3);
    run(0.6f);
    EXPECT_EQ(world.scenes.current(), ObjectTag::SceneMainMenu);
    // Unlike the tutorial in the tree scene, the replay leaves the stored flag as it was.
    EXPECT_TRUE(UITreeController::isTutorialOwed());
}

class TreePicker : public TreeScreenTest {
protected:
    ListTreeController& picker() { return *world.root().findFirst<ListTreeController>(); }
    // One handler serves both steps: a press on the shown tree's button opens the closed picker,
    // and the next press chooses.
    void choose(int IDTree, float wait = 1) {
        picker()._btnTree(IDTree);
        run(wait);
    }
    std::vector<int> shownButtons() {
        std::vector<int> shown;
        for (int k = 0; k < ListTree::treeCount; ++k) {
            // A button that is still fading has an alpha below 1 and does not count, so the wait
            // in choose must outlast the fade.
            if (picker().ListGOBtn[k]->active() && picker().ListGOBtn[k]->alpha == 1) shown.push_back(k);
        }
        return shown;
    }
};

TEST_F(TreePicker, ALockedTreeOrTheShownOneOnlyClosesIt) {
    openTree();
    const Handle<RewardController> sameScene = hub();
    // The first opening comes while the picker is still closing at the start of the scene.
    for (const int choice : {2, 0}) {
        choose(0);
        EXPECT_THAT(shownButtons(), ElementsAre(0, 1, 2, 3));
        EXPECT_TRUE(picker().ListGOBtn[2]->child(3).active());
        choose(choice);
        EXPECT_THAT(shownButtons(), ElementsAre(0));
    }
    // Loading the scene again would have destroyed this controller and turned the handle false.
    EXPECT_TRUE(sameScene);
}

TEST_F(TreePicker, NothingIsCutThroughItsDimLayer) {
    const auto fell = [] { return SliceController::instance->slice(tree(), {-1, 0.2f}, {1, 0.2f}, 0.1f).size(); };
    openTree();
    choose(0, 2);
    EXPECT_EQ(fell(), 0);
    choose(0);
    EXPECT_EQ(fell(), 1);
}

TEST_F(TreePicker, ALookAtTheSmallTreeDoesNotShrinkThePlayersOwn) {
    for (int id : {1, 2}) trees.ListDataTree[id].isActive = true;
    trees.IDCurrentTree = player.IDTreeee = 2;
    player.CurrentMass = 0.2f;
    openTree();
    // Tree 2 is the one shown, so this press only opens the picker. The next one goes to tree 1.
    choose(2);
    choose(1);
    EXPECT_EQ(hub().currentLevel, 1);
    EXPECT_EQ(storedTrees().IDCurrentTree, 1);
    EXPECT_FLOAT_EQ(tree().clampMass, 0.1f);
    // The visited tree grows with 0.1, but the player's own tree 2 and its mass of 0.2 must stay
    // stored.
    EXPECT_EQ(storedPlayer().IDTreeee, 2);
    EXPECT_FLOAT_EQ(storedPlayer().CurrentMass, 0.2f);
}

} // namespace
} // namespace spellbough
