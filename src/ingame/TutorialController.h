#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace spellbough {

/// The word game's five one-time tutorials. On level 1 a hand traces two words over the wheel. The other four are cards
/// that borrow real buttons from the display to present them.
/// It sits on the tutorial panel, whose child 0 is the cards' dim layer and child 1 their holder.
class TutorialController : public Component {
public:
    /// The wheel holds C, T and A, so these tiles spell CAT and ACT.
    static constexpr std::array step1Keys{0, 2, 1};
    static constexpr std::array step2Keys{2, 0, 1};

    void OpenLevel1();
    /// For each new answer on level 1: goes on to the second demonstration, or ends the tutorial.
    void CloseLevel1Step1();
    void OpenLevel5();
    void OpenWordBonus();
    void OpenHintChoose();
    void OpenHintGreat();
    void CloseALL();

    void _btnCloseLEvel5();
    void _btnCloseWordBonus();
    void _btnCloseHintChoose();
    void _btnCloseHintGreat();

    Handle<Node> bgTutorial; ///< Level 1's dark background.
    /// Level 1's two steps: the instruction, the dashed line and the hand that follows it.
    Handle<Node> GOTextLevel1, GOTextLevel1Step2;
    Handle<Node> GONetdut, GONetdutStep2;
    Handle<Node> imageHand, imageHandStep2;
    Handle<Node> tranBgTut; ///< Holds the dark background during the tutorial.
    /// The play area, which is lifted from `tranUINormal` to `tranUIRun`, above the dark background.
    Handle<Node> goUI, tranUIRun, tranUINormal;
    Handle<Node> Level5, WordBonus, HintChoose, HintGreat;

private:
    /// All that belongs to one of level 1's steps.
    struct Demonstration {
        Handle<Node> text, path, hand;
        std::array<int, 3> keys;
        std::vector<int> cells;

        bool isFound() const;
        void hideHand() const;
    };
    struct LentButton {
        Handle<Node> button;
        Handle<Node> home;
    };

    void onUpdate(float dt) override;

    Sequence delayLevel1();
    Sequence OpenLevel1Step2();
    Sequence delayLevel1Step2();
    Demonstration step1() const { return {GOTextLevel1, GONetdut, imageHand, step1Keys, {1, 3, 4}}; }
    Demonstration step2() const { return {GOTextLevel1Step2, GONetdutStep2, imageHandStep2, step2Keys, {0, 2}}; }
    Sequence demonstrate(Demonstration step);
    void hideDemonstrations();
    void endLevel1();

    bool openCard(Node& which, const char* flag);
    Sequence showCard(float delay, std::vector<Handle<Node>> buttons);
    Sequence delayShowLevel5();
    Sequence delayOpenWordBonus();
    Sequence delayOpenHintChoose();
    Sequence delayOpenHintGreat();
    bool closeCard(const Node& which);
    Sequence fadeCard(float time);
    Sequence delayClose();
    Sequence delayCloseWordBonus();
    Sequence delayCloseHintChoose();
    Sequence delayCloseHintGreat();
    void returnButtons();
    void hideCards();
    void deactivateWhenIdle();

    bool isClick = false; ///< The player has pressed since the current demonstration began.
    bool isRun = false;   ///< Level 1's second step has begun.
    bool inLevel1 = false;
    Handle<Node> card; ///< The one being presented.
    std::vector<LentButton> lent;
};

} // namespace spellbough
