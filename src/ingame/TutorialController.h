#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace spellbough {

/// The word game's five one-time tutorials. On level 1 a hand traces two words over the wheel. The other four are cards
/// that borrow real buttons from the display to present them.
/// It sits on the tutorial panel, whose child 0 is the cards' dim layer and child 1 their holder.
class TutorialController : public Component {
public:
    /// One of the two demonstrations of level 1.
    struct Demonstration {
        Handle<Node> GOTextLevel1; ///< The instruction.
        Handle<Node> GONetdut;     ///< The dashed line under the hand.
        Handle<Node> imageHand;
        std::array<int, 3> keys;
        std::vector<int> cells;
    };

    void OpenLevel1();
    /// For each new answer on level 1: goes on to the second demonstration, or ends the tutorial.
    void CloseLevel1Step1();
    void OpenLevel5();
    void OpenWordBonus();
    void OpenHintChoose();
    void OpenHintGreat();
    void CloseALL();
    /// A card is on its way in or waits to be closed.
    bool isPresenting() const { return static_cast<bool>(card); }

    void _btnCloseLEvel5();
    void _btnCloseWordBonus();
    void _btnCloseHintChoose();
    void _btnCloseHintGreat();

    Handle<Node> bgTutorial; ///< Level 1's dark background.
    /// The wheel holds C, T and A, so these trace CAT and ACT.
    Demonstration step1{{}, {}, {}, {0, 2, 1}, {1, 3, 4}};
    Demonstration step2{{}, {}, {}, {2, 0, 1}, {0, 2}};
    /// The play area, which is lifted from `tranUINormal` to `tranUIRun`, above the dark background.
    Handle<Node> goUI, tranUIRun, tranUINormal;
    Handle<Node> Level5, WordBonus, HintChoose, HintGreat;

private:
    struct LentButton {
        Handle<Node> button;
        Handle<Node> home;
    };

    void onUpdate(float dt) override;

    Sequence delayLevel1();
    Sequence OpenLevel1Step2();
    Sequence delayLevel1Step2();
    Sequence demonstrate(const Demonstration* step);
    void hideDemonstrations();
    void endLevel1();

    void openCard(Node& which, const char* flag, float delay, std::vector<Handle<Node>> buttons);
    Sequence delayShowCard(const char* flag, float delay, std::vector<Handle<Node>> buttons);
    bool closeCard(const Node& which, float seconds);
    Sequence delayClose(float time);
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
