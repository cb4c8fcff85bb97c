#include "core/ShowAds.h"

#include "core/GlobalVariable.h"
#include "core/LongLived.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "toolkit/PopupQueue.h"

namespace spellbough {
namespace {

constexpr float retryStep = 2;
constexpr float longestRetryWait = 8;
constexpr const char* returning = "returning";
/// How long an advertisement that was waiting when the scene changed lets the new scene come in first.
constexpr float sceneOpeningSeconds = 1;

std::function<void()> logs(const char* line) {
    return [line] { log::debug("{}", line); };
}

} // namespace

Handle<ShowAds> ShowAds::Instance() {
    if (!mInstance) mInstance = engine().root().findFirst<ShowAds>();
    return mInstance;
}

void ShowAds::onCreate() {
    if (!becomeLongLived(*this, mInstance)) return;
    GlobalVariable::banneradunit = services.settings.ads.bannerUnit;
    GlobalVariable::interadunit = services.settings.ads.interstitialUnit;
    GlobalVariable::rewardedvideo = services.settings.ads.rewardedUnit;
    GlobalVariable::timerad = GlobalVariable::defaultAdInterval;
    timecallshowinter = engine().time.now;
    startSocialService();
}

void ShowAds::startSocialService() {
    if (services.social.isInitialized()) return services.social.activateApp();
    services.social.initialize([] {}, [](bool shown) { log::debug("Social service: game shown is {}", shown); });
}

void ShowAds::onStart() {
    declareConsent();
    services.ads.setPauseDuringAds(true);
    services.ads.initialize(services.settings.ads.appId);
    requestInterstitial();
    requestRewardedVideo();
    requestBanner();
}

// The player is not asked. That is harmless with the house advertisements, but a real network needs a real prompt.
void ShowAds::declareConsent() {
    services.ads.declareConsent(0, "userConsent", "true");
    services.ads.initializeNetwork(0);
    services.ads.declareConsent(1, "consentStatus", "accepted");
    services.ads.declareConsent(1, "consentVersion", "1.0.0");
    services.ads.declareConsent(2, "userConsent", "true");
    services.ads.declareConsent(3, "gdprConsent", "true");
}

void ShowAds::onUpdate(float) {
    ExecuteOnMainThread.drain();
}

// Coming back to the game is a moment for an interstitial, but coming back from an advertisement is not.
void ShowAds::onApplicationPause(bool paused) {
    if (paused)
        isPausedByAd = isAdOnScreen;
    else if (!isPausedByAd && !isAdOnScreen) {
        stop(returning);
        start(showOnReturn(), returning);
    }
}

// It comes by itself, so it takes its turn among the scene's popups: after a stroke that the finger has held across
// the break, and after the popups that asked first. A scene that changes meanwhile takes its queue with it; the
// advertisement then gives the new scene time to open, and waits again in its queue.
Sequence ShowAds::showOnReturn() {
    if (!isInterstitialDue()) co_return;
    Wait opening{};
    for (Handle<PopupQueue> popups = scenePopups(); popups; popups = scenePopups()) {
        co_await popups->turn(opening);
        if (popups) break;
        opening = seconds(sceneOpeningSeconds);
    }
    if (opening.amount > 0 && !scenePopups()) co_await opening;
    attemptInterstitial();
}

Handle<PopupQueue> ShowAds::scenePopups() {
    return engine().root().findFirst<PopupQueue>();
}

MainThreadQueue::Action ShowAds::deferred(void (ShowAds::*handler)()) {
    return ExecuteOnMainThread.deferred([this, handler] { (this->*handler)(); });
}

void ShowAds::showFullScreen(Ad& ad) {
    if (!std::exchange(isAdOnScreen, true)) ad.show();
}

// Interstitials

void ShowAds::ShowInterstitial() {
    ExecuteOnMainThread.enqueue([this] { attemptInterstitial(); });
}

bool ShowAds::isInterstitialDue() const {
    return engine().time.now - timecallshowinter >= GlobalVariable::timerad;
}

void ShowAds::attemptInterstitial() {
    if (!isInterstitialDue()) return;
    timecallshowinter = engine().time.now;
    if (interstitial->isLoaded()) return showFullScreen(*interstitial);
    services.analytics.logEvent("interstitial_missed");
    log::debug("Interstitial is not ready yet.");
    requestInterstitial();
}

void ShowAds::requestInterstitial() {
    AdEvents events{
        .loaded = deferred(&ShowAds::HandleInterstitialLoaded),
        .failedToLoad = [failed = deferred(&ShowAds::HandleOnAdFailedToLoad)](const std::string&) { failed(); },
        .opening = deferred(&ShowAds::HandleInterstitialOpening),
        .closed = deferred(&ShowAds::HandleInterstitialClose),
    };
    interstitial = services.ads.create(AdKind::Interstitial, GlobalVariable::interadunit, std::move(events));
    interstitial->load();
}

void ShowAds::HandleInterstitialLoaded() {
    log::debug("HandleInterstitialLoaded event received.");
    timeReloadIntersitial = 0;
}

void ShowAds::HandleOnAdFailedToLoad() {
    log::debug("HandleOnAdFailedToLoad event received.");
    start(IEReLoadIntersitial());
}

Sequence ShowAds::IEReLoadIntersitial() {
    timeReloadIntersitial = std::min(timeReloadIntersitial + retryStep, longestRetryWait);
    co_await realSeconds(timeReloadIntersitial);
    if (!interstitial->isLoaded()) requestInterstitial();
}

void ShowAds::HandleInterstitialClose() {
    isAdOnScreen = false;
    requestInterstitial();
}

// Rewarded videos

void ShowAds::ShowAd(std::function<void()> onSuccess) {
    // A second press that slips in under the video must not replace the reward being earned.
    if (isAdOnScreen) return;
    onSuccessEvent = std::move(onSuccess);
    if (rewardBasedVideo && rewardBasedVideo->isLoaded())
        showFullScreen(*rewardBasedVideo);
    else
        requestRewardedVideo();
}

void ShowAds::requestRewardedVideo() {
    if (!std::exchange(rewardBasedEventHandlersSet, true)) {
        AdEvents events{
            .loaded = logs("HandleAdLoadedVideoRewarded"),
            .opening = logs("HandleAdOpeningVideoRewarded"),
            .started = logs("HandleAdStartedVideoRewarded"),
            .leavingApplication = logs("HandleAdLeavingApplicationVideoRewarded"),
            .rewarded = deferred(&ShowAds::HandleRewardBasedVideoRewarded),
            .closed = deferred(&ShowAds::HandleAdCloseVideoRewarded),
        };
        rewardBasedVideo = services.ads.create(AdKind::Rewarded, GlobalVariable::rewardedvideo, std::move(events));
    }
    rewardBasedVideo->load();
}

void ShowAds::HandleRewardBasedVideoRewarded() {
    log::debug("HandleRewardBasedVideoRewarded");
    timecallshowinter = engine().time.now;
    ExecuteOnMainThread.enqueue(onSuccessEvent);
}

void ShowAds::HandleAdCloseVideoRewarded() {
    isAdOnScreen = false;
    requestRewardedVideo();
    log::debug("HandleAdCloseVideoRewarded");
}

// The banner

void ShowAds::showBanner() {
    ExecuteOnMainThread.enqueue([this] {
        if (bannerView) bannerView->show();
    });
}

void ShowAds::hideBanner() {
    ExecuteOnMainThread.enqueue([this] {
        if (bannerView) bannerView->hide();
    });
}

void ShowAds::requestBanner() {
    isInitializedBanner = false;
    const auto failedToLoad = [failed = deferred(&ShowAds::HandleFailedToLoad)](const std::string& message) {
        log::debug("HandleAdfailed event received.{}", message);
        failed();
    };
    bannerView = services.ads.create(AdKind::Banner, GlobalVariable::banneradunit,
                                     {.loaded = deferred(&ShowAds::HandleAdLoaded), .failedToLoad = failedToLoad});
    bannerView->load();
}

// A service shows a banner as soon as it has one, but it should stay out of view until a screen asks for it.
void ShowAds::HandleAdLoaded() {
    if (!std::exchange(isInitializedBanner, true)) {
        log::debug("IsInitializedBanner false: Hide banner ads");
        bannerView->hide();
    }
    log::debug("HandleAdLoaded event received.");
}

void ShowAds::HandleFailedToLoad() {
    bannerView->hide();
}

} // namespace spellbough
