#pragma once

#include "core/Records.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace spellbough {

class DictionaryDaily;

/// The daily lucky card. The player picks a face-down card, which turns over to show the word of the day, and scratches
/// its foil to find a reward. The word is spent at the pick; the day is stamped only when the reward is collected.
/// Child 0 of its node is the backdrop and child 1 the card area.
class DailyGiftController : public Component {
public:
    /// Whether today's card is still to be paid: the last payment was stamped on an earlier date.
    static bool isTodaysCardDue();

    void Initialize();
    void Open() { Initialize(); }
    void Close();
    /// Opens the panel straight on the thank-you for a like.
    void OpenLikeyou();

    /// Picks the card at that place in ListGoButtonChoose.
    void _btnClaim(int index);
    void CollectGift();
    void _btnLike();
    void _btnBack();
    void _btnDictionary();

    /// The foil has been scratched enough.
    void setActiveGift();
    /// For the events of the picked card's animation.
    void HandleEvent(const std::string& event);

    /// A fresh row of cards is on its way.
    Signal<> dealt;
    /// Enough foil is gone for the reward to be collected.
    Signal<> uncovered;
    /// The reward has been stored.
    Signal<const DailyGiftOneDay&> collected;

    Handle<Node> ContentChoose;     ///< The card row. Its child 0 is the invitation to pick.
    Handle<Node> ContentUnLockCard; ///< The Collect and Like buttons.
    Handle<Node> ContentLike;
    /// Each card has a Button. Its child 0 has the Animator, and below that the description (child 1) and the reward's
    /// holder (child 2).
    std::vector<Handle<Node>> ListGoButtonChoose;
    Handle<Node> iconlike;
    GiftInDay currentGift;
    DailyGiftOneDay currentGiftValue;
    /// The rewards as a card shows them. The gold's child 0 is the Text of its amount.
    Template itemHinRandom, itemHinPick, itemGold;
    Handle<Node> btnDic;
    Handle<DictionaryDaily> dicDaily;
    std::vector<Vec2> ListVectorPtision; ///< Where the cards rest.
    Handle<Node> imageContentSelect;     ///< Gives the picked card its position and scale.
    int CurrentIndex = 0;
    Handle<Node> scratchGO;
    Handle<Node> PhaoHoaGO1, PhaoHoaGO2; ///< Fireworks.
    bool isFirstEndClick = false;        ///< The picked card lies open.
    bool isRunShowbtnClose = false;      ///< The reward has been uncovered.
    bool isClick = false;                ///< The reward has been collected.

private:
    Node& backdrop() const { return node().child(0); }
    Node& cardArea() const { return node().child(1); }
    Node& pickedSkeleton() const { return ListGoButtonChoose.at(CurrentIndex)->child(0); }

    void fadeIn();
    void fadeOut(float toScale);
    void hideContents() const;
    void showFireworks(bool shown) const;
    Sequence dealCards();
    void drawGift();
    void turnOver(Node& card);
    Sequence presentCard();
    Sequence thankForLike();

    /// The panel is fading out, and its buttons do nothing.
    bool isLeaving = false;
};

} // namespace spellbough
