#pragma once

#include "core/Enums.h"
#include "core/MainThreadQueue.h"
#include "engine/anim/Animator.h"
#include "engine/render/Image.h"
#include "engine/ui/Text.h"

#include <array>

namespace spellbough {

/// The gift-box popup. The box bursts open and offers its reward as it is, or four times over for a video. The reward
/// is stored at the claim; in the word game coins then fly to the gold counter.
class GoldFlyUIControl : public Component {
public:
    static constexpr int videoFactor = 4;

    void Show(spellbough::TypeGift type, int value);
    /// There is nothing to open without a reward: see Show.
    void Open() {}
    void Close();

    void _Claim();
    /// Claims the fourfold reward after a video.
    void _ClaimX2();

    /// Within the transaction that pays the reward.
    Signal<> claimed;

    Handle<Animator> BoxAnimation;
    Handle<Node> parentItem; ///< Holds the box and its buttons.
    Handle<Node> bg;
    Handle<Node> btnClain, btnClainX2; ///< The claim buttons, plain and fourfold.
    Handle<Text> txtClaim, txtClaimX2;
    Handle<Image> ItemClaim, ItemClaimX2;
    /// Gold, then the random, pick and great hints.
    std::array<Art, 4> ListSpriteTypeGift;
    spellbough::TypeGift TypeGift{};
    int ValueGift = 0;
    /// The fourfold badge. Its parent's Animator has the state "Loop".
    Handle<Node> GOx4;
    Handle<Node> fxGiftBox;
    Handle<Node> imageInstan; ///< Holds the flying coins, which start from it.
    Template imageGoldFly;
    bool isClick = false; ///< The reward has been claimed.

private:
    void onCreate() override;
    void onUpdate(float dt) override;
    void showOffer();
    void HandleEvent(const std::string& event);
    void Rotation() const;
    Sequence openBox();
    Sequence claim();
    void landGold();

    MainThreadQueue ExecuteOnMainThread;
    /// Tells a video's result for this gift from a late one for an earlier gift.
    int giftNumber = 0;
    int goldInFlight = 0;
};

} // namespace spellbough
