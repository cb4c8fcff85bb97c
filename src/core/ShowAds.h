#pragma once

#include "core/MainThreadQueue.h"
#include "engine/scene/Component.h"
#include "services/Services.h"

namespace spellbough {

class PopupQueue;

/// Drives the advertising service: keeps a banner, an interstitial and a rewarded video loaded, and spaces the
/// interstitials out. Screens go through Bridge. The service may call back on any thread, so every callback reaches
/// this class through its queue.
class ShowAds final : public Component {
public:
    explicit ShowAds(Services services) : services(std::move(services)) {}

    static Handle<ShowAds> Instance();

    /// An attempt that comes within the interval is dropped, not put off.
    void ShowInterstitial();
    void showBanner();
    void hideBanner();
    /// Shows a rewarded video, or if none is loaded only asks for one.
    void ShowAd(std::function<void()> onSuccess);

    void onUpdate(float) override;

private:
    void onCreate() override;
    void onStart() override;
    void onApplicationPause(bool paused) override;

    void startSocialService();
    void declareConsent();
    void requestInterstitial();
    void requestRewardedVideo();
    void requestBanner();
    bool isInterstitialDue() const;
    void attemptInterstitial();
    Sequence showOnReturn();
    static Handle<PopupQueue> scenePopups();
    void showFullScreen(Ad& ad);
    MainThreadQueue::Action deferred(void (ShowAds::*handler)());
    Sequence IEReLoadIntersitial();

    void HandleInterstitialLoaded();
    void HandleOnAdFailedToLoad();
    /// The service pauses the game by itself, which leaves nothing to do here.
    void HandleInterstitialOpening() {}
    void HandleInterstitialClose();
    void HandleAdLoaded();
    void HandleFailedToLoad();
    void HandleRewardBasedVideoRewarded();
    void HandleAdCloseVideoRewarded();

    static inline Handle<ShowAds> mInstance;

    Services services;
    MainThreadQueue ExecuteOnMainThread;
    std::shared_ptr<Ad> bannerView, interstitial, rewardBasedVideo;
    std::function<void()> onSuccessEvent;
    double timecallshowinter = 0;    ///< Game time of the last interstitial attempt or video reward.
    float timeReloadIntersitial = 0; ///< The current wait before a failed interstitial load is tried again.
    bool rewardBasedEventHandlersSet = false;
    bool isInitializedBanner = false;
    bool isAdOnScreen = false;
    bool isPausedByAd = false;
};

} // namespace spellbough
