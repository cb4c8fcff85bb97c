#pragma once

#include "core/MainThreadQueue.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// The gold shop of the menu and of the word game, where each video watched pays gold. Closing takes two presses: the
/// first turns the shop page into a last offer of a video, and the second closes the panel.
class ShopInGamePlay : public Component {
public:
    void Open();
    void Close();
    void _btnShop();
    void _btnWatchVideo();

    void UPdateUI();
    /// Counts the gold text from one value to another.
    void ChangeValue(int from, int to);
    void ChangValue(int value);
    /// Makes `btnShop` pop.
    void AnimationScale() const;

    /// A video's gold has been stored.
    Signal<> rewarded;

    Handle<Text> txtGold;
    Handle<Node> btnShop;
    Handle<Node> shopPage, videoPage;
    /// Hidden while the panel fades out.
    Handle<Node> videoPageEffect;
    /// Plays "Click" at each reward.
    Handle<Animator> goldCounter;
    bool isMainmenu = false;
    int currrentGold = 0;          ///< Where the next count starts.
    bool isShowWatchvideo = false; ///< The video page is up, so the next press of Close closes.

private:
    void onUpdate(float dt) override;
    void onApplicationPause(bool paused) override;
    void payVideoReward();
    Sequence turnToVideoPage();
    Sequence fadeAway();

    MainThreadQueue ExecuteOnMainThread;
};

} // namespace spellbough
