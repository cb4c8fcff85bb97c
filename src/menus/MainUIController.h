#pragma once

#include "core/Enums.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace spellbough {

class MainZoom;

/// The main screen: the player's gold and knowledge around the tree, and the Play button. It opens and closes in
/// stages, and decides when the rate prompt and the daily card come up by themselves.
class MainUIController : public Component {
public:
    static inline Handle<MainUIController> instance;
    /// Where the Play control is in `ListGoMain`.
    static constexpr std::size_t playItem = 2;

    void OpenMain();
    void runDelayOpenMain();
    void CloseMain();
    /// Offers the daily card if one is due, once for each activation.
    void RunSHOWDAILY();
    void updateUI();
    /// The staged opening is under way.
    bool isOpening() const { return isrun; }
    /// The scenery around the tree stays.
    void hideTree();

    void _btnPlay();
    void _btnSetting();
    void _btnShop();
    void _btnDailyGift();

    Handle<MainZoom> currentMainZoom;
    /// Holds the tree's scenery, or the page background that the level list has put in its place.
    Handle<Node> TreeGO;
    /// The tree's scenery. Its child 0 is the tree.
    Template homeScenery;
    /// The controls, in the order they appear.
    std::vector<Handle<Node>> ListGoMain;
    Handle<Node> LogoGO;
    /// Behind the logo. Its child 0 and that one's child 0 zoom in.
    Handle<Node> gobg;
    Handle<Node> KnowledgeGO;
    Handle<Text> txtGold;
    Handle<Text> txtLevelPlay;
    Handle<Text> txtKnowLedge;
    bool isEnibleClick = false; ///< The opening is far enough for every button to work.
    Handle<Node> EFBtbLEVEL;    ///< The effect on the Play button.
    Handle<Animator> AminSun;
    Handle<Node> textSunGO;
    Handle<Node> EfKnowledgeGO;
    /// The gift button was pressed with no card due.
    Signal<> giftRefused;

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate(float dt) override;
    void onDisable() override;

    void showTree();
    void leaveFor(EventID panel);
    Sequence delayOpenRate();

    Sequence opening();
    void showBackdrop();
    void showKnowledge();
    void stopOpening();
    Sequence closing();
    Sequence leavingToPlay();
    void setSun();

    Handle<Node> home;
    bool isrun = false; ///< An opening is under way.
    bool isRun = false; ///< The daily card has been checked for since the last activation.
};

} // namespace spellbough
