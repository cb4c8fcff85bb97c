#pragma once

#include "core/Records.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// Which of the two later hints a level offers, and which tutorial card it asks for.
struct HintOffer {
    enum class Tutorial { None, Pick, Great };

    bool pick = false;
    bool great = false;
    Tutorial tutorial = Tutorial::None;
    bool operator==(const HintOffer&) const = default;
};

/// A level offers the hints of its own number. One replayed from before `pickLevel` follows the newest level instead.
HintOffer hintsOffered(int level, int pickLevel, int greatLevel, const DataLevelGame& levels);

/// The animated controls of the word game's display. It brings them in when the scene starts, decides which hint
/// buttons are among them, and sends them away when the level is left or won.
class AnimationController : public Component {
public:
    static inline Handle<AnimationController> instance;

    void HideAnimation();

    /// The letter wheel's disc and its tiles.
    Handle<Animator> KeyWord, ParentKey;
    Handle<Animator> btnBack, btnSetting;
    /// Child 0 is the coin icon and child 1 the gold text.
    Handle<Animator> btnShop;
    Handle<Animator> btnKnowledge, btnWatchVideo, btnPiggyBank, btnSwap, btnWordBonus;
    Handle<Animator> btnHintGreat, btnHint, btnHintChoose;
    /// A Text, with the group's name as child 0.
    Handle<Animator> txtLevel;
    Handle<Animator> imgbgLevel;

private:
    void onCreate() override;
    void onStart() override;
    void writeCaption();
    Sequence ShowAnimation();
    void offerHints();
};

/// Plays "Hide" on a control, unless it is inactive or has gone already.
void hideControl(Animator& control);

} // namespace spellbough
