#pragma once

#include "core/MainThreadQueue.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Text.h"
#include "toolkit/PopupQueue.h"

namespace spellbough {

class DictionaryController;
class ExtraController;
class TutorialController;
class WinController;

/// The word game's heads-up display: its counters and buttons, the one-time popups and the piggy bank. When the level
/// is won it hands over to the level-complete screen.
class UIGamePlayController : public Component {
public:
    static constexpr int randomHintPrice = 100;
    static constexpr int greatHintPrice = 300;
    static constexpr int videoGold = 25;
    static constexpr int level12Gold = 360;
    static constexpr int piggyStartingCoins = 250;

    static inline Handle<UIGamePlayController> instance;

    // The menus' panels that open over the word game. Swiping goes off for the shop, which gives it back by calling
    // onShopClosed().

    struct {
        Signal<> Open;
    } PanelShop;
    struct {
        Signal<> Initialize;
    } PanelRate;
    Signal<> settingsRequested;

    /// Gives back swiping and the buttons that the shop hid. The shop clears `isRunShowShop` once it has faded out.
    void onShopClosed();
    /// Brings back the level-complete screen's light rays, if that screen is up.
    void onDictionaryClosed();

    // Counters

    void updateUIGamePlay();
    /// Keeps gold that is already in the player's record off the counter while its coins are in the air.
    void holdBackGold(int amount);
    /// Counts up gold that was held back, with a chime and a bounce of the shop button.
    void landGold(int amount);
    /// The same with a flash on the counter, counted more slowly through `step`.
    void landCoins(int amount, const Template& flash, std::function<void(int)> step);
    /// Where coins fly to, in the world. Also kept in `potisionbtnShop`.
    Vec2 aimAtGoldCounter();
    void ChangeValue(int from, int to);
    void ChangValue(int a);
    void Completechangvalue();
    void changeValueGold(int a);
    void ChangeValueCoin(int a);
    /// Value tweens in real time: of whole numbers, and of real numbers with a call at the end.
    static Tween& ValueFromTo(Object& gameObject, int from, int to, float time, std::function<void(int)> step,
                              Ease type);
    static Tween& ValueFromTo(Object& gameObject, float from, float to, float time, std::function<void(float)> step,
                              std::function<void()> complete, Ease type);

    // What the board reports

    void ShowbtnDic();
    void HidebtnDic();
    /// The player seems stuck: point at a hint.
    void iUpdateWarning();
    void ShowWin();
    /// The level is won or being left, so the play buttons do nothing.
    bool isPlayOver() const;

    // One-time popups

    void OpenPanelPanelLevel12();
    void OpenPanelPiggyBank();
    /// Introduces the coins on challenge words.
    void OpenpanelChallegne();

    // Piggy bank

    /// Plays an animation through once, which the piggy's looping state waits for.
    void playPiggyOnce(std::string_view animation);
    /// Counts the piggy bank's text up from here to what it holds, through `step`.
    void countPiggyCoins(int from, std::function<void(int)> step);
    void HandleEvent(const std::string& event);

    // Buttons

    void _btnKnowledge();
    void _btnBackToMenu();
    void _btnSwapWord();
    void _btnHint();
    void _btnHinChoose();
    void _btnExitHintChoose();
    void _btnHinGreat();
    void _btnShop();
    void _btnSetting();
    void _btnShowBonusWord();
    void _btnShowMeanWord();
    void _btnWatchVideo();
    void _btnPiggyBank();
    void _btnDictionaryIngame();
    void _btnDictionaryWin();
    void _btnClosePanelLevel12();
    void _btnClosePanelPiggyBank();
    void _btnClosepanelChallegne();

    Handle<WinController> PanelWin;
    Handle<ExtraController> PanelWordExtrac; ///< The bonus-word panel.
    Handle<Node> PanelCombo;
    /// Where the popups that come up by themselves take their turns. Swiping waits for it.
    Handle<PopupQueue> popups;
    Handle<TutorialController> PanelTutorial;
    Handle<Node> PanelHintChoose;
    Handle<Text> txtGold;
    /// Child 1 is the price tag, and child 2 the badge whose child 0 counts the free hints.
    Handle<Node> btnHintChoose, btnHintGreat, btnHintRandom;
    Handle<Node> btnDictionary;
    Handle<DictionaryController> dictionaryController;
    int LevelUnlockHintChoose = 8;
    int LevelUnlockHinGreat = 18;

    /// Child 0 is the dim layer and child 1 the card.
    Handle<Node> panelGiftLevel12, panelChallegne, PanelPiggyBank;
    /// Child 3 is the badge, from whose child 0 a payout's coins start.
    Handle<Node> btnPiggyBank;
    /// Its child 0 is the coin particles.
    Handle<Animator> aminPiggy;
    Handle<Text> txtTimePicBank; ///< The countdown to the next payout.
    Handle<Node> collectPiggy;   ///< Shown in place of the countdown while there are coins to collect.
    Handle<Text> txtCountPiggybank;
    Template imageGold;           ///< The flash on the gold counter.
    Template imageGoldFly;        ///< One flying coin.
    Handle<Node> parentimagegold; ///< Holds a payout's coins.
    Handle<Node> imageInstan;     ///< Holds the level-12 gift's coins, which start from it.

    Vec2 potisionbtnShop{0};
    int currrentGold = 0;           ///< Where the next count-up starts.
    bool isRunShowShop = false;     ///< Lack of gold is opening the shop, or that shop is still open.
    bool isShowbtnDic = false;      ///< Whether the dictionary button shows has been decided.
    bool isClick = false;           ///< The player is on the way out of the scene.
    bool isEniblePiggyBank = false; ///< A payout is due.

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate(float dt) override;

    int shownGold() const;
    void payUnclaimedGold();
    void payJarFoundFull();
    void releaseGold(int amount);
    Sequence delayShowWarning();
    Sequence DelayShowWin();

    bool affordsHint(int freeHints, int price);
    void chargeHint(int& freeHints, int price);
    Sequence delayShowShop();
    bool openShop();
    void openDictionary() const;
    void payVideoReward();

    void offerRatePrompt();
    Sequence delayOpenRate();
    Sequence openOneTimePopup(Handle<Node> popup);
    Sequence closeOneTimePopup(Handle<Node> popup);
    Sequence delayOpenPanelPanelLevel12();
    Sequence delayOpenPanelPiggyBank();
    Sequence delayOpenpanelChallegne();
    Sequence delayClosePanelPanelLevel12();
    Sequence delayClosePanelPiggyBank();
    Sequence delayClosepanelChallegne();

    void setUpPiggyBank();
    void showPiggyBank();
    void runPiggyTimer();
    void checkAminPiggy(bool due);
    void setPiggyGuards(bool set) { isOn = isOff = isFull = set; }
    void onPiggyFed();
    void soundFullPiggyOnce();
    Sequence delayRunFull();
    Sequence delayPiggyBank(int amount);

    MainThreadQueue ExecuteOnMainThread;
    Handle<Tween> goldCount;
    /// Which looping animation the piggy was last given. All three are set while it plays one through once.
    bool isOn = false, isOff = false, isFull = false;
    bool isRun = false;             ///< A hint nudge is waiting.
    bool isRunFirstAminPig = false; ///< The piggy's first "full" of this scene has ended.
    bool isSoundFullCoin = false;
    bool issOpenChallegne = false;
    bool isShopOpen = false;
    bool hasPiggyBank = false;
};

} // namespace spellbough
