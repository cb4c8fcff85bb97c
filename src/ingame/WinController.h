#pragma once

#include "board/WinSettlement.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// The level-complete screen. The win is stored before it opens, so it only plays back what changed: knowledge, the
/// piggy bank's share and perhaps a tree level. Its Next button pays a level-up's gift and then leads on.
/// Its node has an Animator with the states "ShowNoGift" and "Hide".
class WinController : public Component {
public:
    void _btnNextLEvel();
    /// Whether the level just won ends a page whose gift has not been taken.
    bool cHeckGiftBonus() const;

    void ChangevalueCurrrentKnow(int a);
    void ChangeSliee(float a);
    static void ChangeValueCoin(int a);
    static void changeValueGold(int a);
    /// A value tween in real time.
    static Tween& ValueFromTo(Object& gameObject, float from, float to, float time, std::function<void(float)> step,
                              Ease type);
    void HandleEventMatTroi(const std::string& event);
    void HandleEventGiftBox(const std::string& event);

    Handle<Text> txtLevelComplet;
    Handle<Text> txtLevelOld, txtLevelNew; ///< The tree levels at the two ends of the bar.
    Handle<Text> txtKnowledge;
    Handle<Text> txtBtnNext;
    Handle<Node> goCollectGold; ///< Takes the place of `txtBtnNext` while the gift waits.
    Handle<Button> BtnNext;
    Handle<Image> SlideLevelKnowledge;
    Handle<Node> LevelUp, FXlevelUp, fxBtnNExt;
    Template imageGold; ///< The flash on the gold counter.
    Template imageGoldFly;
    Handle<Animator> currentAmin; ///< The sapling of a level-up.
    Handle<Node> tutorial;
    Handle<Node> parentimagegold; ///< Where the gift box comes to rest.
    Handle<Node> imageInstan;     ///< Holds the gift's coins, which start from it.
    Handle<Node> btnDictionary;
    Handle<Animator> AminGiftBox;
    Handle<Node> ImageSlide;  ///< The knowledge bar with all that is on it.
    Handle<Node> efQuangSang; ///< The light rays.
    Handle<Node> MatTroiGO;   ///< The sun.
    Handle<Animator> AminMatTroi;
    Handle<Node> txtExpGO;    ///< The knowledge total and its caption.
    Handle<Node> parentPiggy; ///< Marks the piggy bank's height on this screen.

private:
    void onStart() override;

    Sequence DelayAddKnowledge();
    Sequence raiseSun();
    Sequence countKnowledge();
    Sequence feedPiggy();
    Sequence growTree();
    Sequence offerNext();
    Sequence showInterstitial();
    Sequence bounceNext(std::string label);
    void popInNext();
    void showTreeLevel(int level);
    std::string nextLabel() const;

    Sequence delayNextToTree();
    void endPage();
    void leave(Sequence exit);
    Sequence clearScreen(bool toMenu);
    Sequence delayNextMap();
    Sequence delayReturnLisstLevel();
    Sequence delayReturnMainmenu();

    WinSettlement win;
    int diemcuaLevel = 0;     ///< The knowledge earned in this level.
    int diemTongDaco = 0;     ///< The knowledge total before it.
    int LevelCurrent = 0;     ///< The level just won.
    bool isBOnusTree = false; ///< A level-up gift waits to be collected.
    bool isClcik = false;     ///< A press of Next is being handled.
    bool isNextLeaving = false;
};

} // namespace spellbough
