#pragma once

#include "core/Enums.h"
#include "core/MainThreadQueue.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "toolkit/PopupQueue.h"
#include "treegame/TreeTutorialPages.h"

namespace spellbough {

/// The display of the player's tree: its counters and buttons, the popup that sums up the visit, the tutorial with the
/// slicing hint after it, and the way back to the word game.
class UITreeController : public TreeTutorialPages {
public:
    /// The key of the flag that holds until the first slash after the tutorial.
    static constexpr const char* isEnbleTutorialTree = "isEnbleTutorialTree";
    /// The first one to run.
    static inline Handle<UITreeController> instance;

    static bool isTutorialOwed();

    /// Refreshes the counters.
    void Init();
    /// Counts a collected gift toward the next opening of the popup.
    void tally(TypeGift type, int amount);
    /// The popup comes up by itself after the seed and when the tree has died, in its turn.
    void _openPanelPopup();
    /// Shows or hides the slicing hint. Hiding it completes the tutorial.
    void SetShowTutorial(bool isShow);

    void _btnBack();
    void _btnNextLevel();
    /// Regrows the tree for a video.
    void _btnReplay();

    Handle<Text> txtGold, txtKnowledge;
    /// Says where leaving leads.
    Handle<Text> txtLevel;
    /// The screen's two buttons, and the popup's two that take their place.
    Handle<Node> ButtonReGrow, ButtonNextLevel;
    Handle<Node> btnWatchVideo, btnNextLEvel;
    /// The screen's Back, which stays above the popup.
    Handle<Node> btnBack;

    /// Has the states "Open" and "Close", and for a new tree "OpenNext" and "CloseNext".
    Handle<Animator> PanelPopup;
    /// The popup's two lists. The parent of each is its row, which is hidden when it has nothing to show.
    Handle<Node> parentGoldGift, parentHintGift;
    /// Child 1 of an entry has its Text.
    Template itemGold, itemHintRandom, itemHintChosse, itemHintGreat, itemTreeNew;
    /// Collected since the popup last opened: gold, and random, pick and great hints.
    int CountGold = 0, CountHintR = 0, CountHintC = 0, CountHintG = 0;

    /// The slicing hint, and the panel of the tutorial's pages.
    Handle<Node> panelTutorial, panelTutorialStep1;

    /// The popup has been opened in this visit.
    bool isPopup = false;
    /// The tree has been regrown in this visit.
    bool isWatchVideo = false;
    /// The pages are up, and nothing can be sliced.
    bool isShowTut = false;
    /// The seed has been reached in this visit.
    bool isShowNext = false;

    /// Where the tutorial, the slicing hint and the popup take their turns when they come up by themselves. It watches
    /// the picker, the tutorial's pages and the popup, and a swipe of the blade holds it.
    Handle<PopupQueue> popups;

    /// The scene changes `exitSeconds` after this.
    Signal<> leaving;
    static constexpr float exitSeconds = 1;
    /// The popup grows in for this long, and takes presses after it.
    static constexpr float openingSeconds = 0.45f;

private:
    void onStart() override;
    void onUpdate(float /*dt*/) override { ExecuteOnMainThread.drain(); }
    void finishPages() override;
    Sequence openTutorial();
    Sequence showSlicingHint();

    bool hasCollected() const { return CountGold > 0 || hasCollectedHints(); }
    bool hasCollectedHints() const { return CountHintR > 0 || CountHintC > 0 || CountHintG > 0; }
    void showScreenButtons(bool shown) const;
    void listCollected();
    void openPanelPopup(bool isByItself);
    Sequence openPopup(bool isByItself);
    Sequence closePopup();
    void regrow();
    Sequence leave();

    MainThreadQueue ExecuteOnMainThread;
    /// The way out has been taken.
    bool isclick = false;
};

} // namespace spellbough
