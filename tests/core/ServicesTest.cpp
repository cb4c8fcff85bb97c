/*
 * Drives the ad, analytics, configuration, messaging and social services through fakes that record
 * calls and keep callbacks until a test fires them. The fixture adds ShowAds, Bridge and
 * ServiceControl and runs one frame, so a test begins with the ads already created. Callbacks are
 * fired from another thread: the effects of ad events are checked after a step(), those of the
 * fetch and dependency answers straight away. GlobalVariable::timerad, the interval between
 * interstitials, is static state that several tests read or change.
 */
#include "core/BannerRoom.h"
#include "core/Bridge.h"
#include "core/GlobalVariable.h"
#include "core/ServiceControl.h"
#include "core/ShowAds.h"
#include "services/LocalSocialService.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <thread>

namespace spellbough {
namespace {

using testing::ElementsAre;

// Joins before returning, so the callback has finished when the test goes on, and the lambda can
// capture by reference.
template <class Callback, class... Args>
void fromAnotherThread(const Callback& callback, Args... args) {
    std::thread([&] { callback(args...); }).join();
}

// load() only counts requests; a test decides when the ad is loaded. Firing an event from events
// changes none of the flags, so visible stays true after closed until hide() is called.
struct FakeAd final : Ad {
    void load() override { ++loads; }
    bool isLoaded() const override { return loaded; }
    void show() override { visible = true; }
    void hide() override { visible = false; }

    AdEvents events;
    int loads = 0;
    bool loaded = false, visible = false;
};

/// Every service at once. Nothing succeeds or answers until the test makes it.
struct FakeServices final : AdService, Analytics, RemoteConfig, Messaging {
    // The second argument is not recorded, so two consents for the same network differ only by
    // value, as in "consent 1 accepted" and "consent 1 1.0.0".
    void declareConsent(int network, const std::string&, const std::string& value) override {
        calls.push_back(fmt::format("consent {} {}", network, value));
    }
    void initializeNetwork(int network) override { calls.push_back(fmt::format("network {}", network)); }
    void setPauseDuringAds(bool) override { calls.emplace_back("pause"); }
    void initialize(const std::string& appId) override { calls.push_back(appId); }
    // A second ad of a kind takes the place of the first in ads. Tests recognize a retry by that
    // change of object, and references from ad() still mean the older one.
    std::shared_ptr<Ad> create(AdKind kind, const std::string& unit, AdEvents adEvents) override {
        calls.push_back(unit);
        ads[kind] = std::make_shared<FakeAd>();
        ads[kind]->events = std::move(adEvents);
        return ads[kind];
    }

    void logEvent(const std::string& name) override { events.push_back(name); }
    // Properties join the events as name=value, so one list shows the order of both.
    void setUserProperty(const std::string& name, const std::string& value) override { logEvent(name + "=" + value); }

    void setDefaults(Values) override {}
    // Only keeps the callback. Values placed in remote stay invisible to values() until
    // activateFetched() copies them.
    void fetch(std::chrono::seconds, ServiceTask::Callback done) override { fetched = std::move(done); }
    FetchInfo lastFetch() const override { return info; }
    void activateFetched() override { active = remote; }
    Values values() const override { return active; }

    void checkDependencies(std::function<void(DependencyStatus)> answer) override { checked = std::move(answer); }
    void setTokenRegistrationOnInit(bool) override {}
    void setListener(Listener next) override { listener = std::move(next); }
    // Answers at once with a failure of two errors, one with a code and one without, to cover both
    // forms in the log.
    void subscribe(const std::string& topic, ServiceTask::Callback done) override {
        done({ServiceTask::State::Faulted, {{"NoToken", topic}, {"", "disk full"}}});
    }
    void requestPermission(ServiceTask::Callback done) override { done({ServiceTask::State::Canceled}); }

    std::vector<std::string> calls, events, links;
    std::map<AdKind, std::shared_ptr<FakeAd>> ads;
    FetchInfo info;
    Values remote, active;
    ServiceTask::Callback fetched;
    std::function<void(DependencyStatus)> checked;
    Listener listener;
};

class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        // One fake stands in for four services, so their calls land in the same lists in the order
        // they were made.
        const Services services{settings, fake,   fake,         fake,
                                fake,     social, platform.web, [this](auto& link) { fake.links.push_back(link); }};
        root.addChild("ShowAds").add<ShowAds>(services);
        root.addChild("Bridge").add<Bridge>(services);
        root.addChild("ServiceControl").add<ServiceControl>(services);
        step();
    }

    // at() throws if no ad of this kind was created, where [] would add a null pointer.
    FakeAd& ad(AdKind kind) { return *fake.ads.at(kind); }

    /// Waits, asks for a loaded interstitial and tells whether it came.
    bool interstitialShowsAfter(float wait) {
        run(wait);
        // Looked up anew on each use, because a later create() may have put another object in its
        // place.
        ad(AdKind::Interstitial).loaded = true;
        Bridge::instance->ShowInterstitial();
        step();
        if (!ad(AdKind::Interstitial).visible) return false;
        // Closing the ad ends the round, so the next call measures its wait from here.
        fromAnotherThread(ad(AdKind::Interstitial).events.closed);
        step();
        return true;
    }

    // Members are initialized before the constructor body runs, so the log is already being
    // captured when the components are added there.
    const LogCapture log;
    // Gives a store address but no privacy address; the test of the links depends on the
    // difference.
    Settings settings{.ads = {true, "app", "banner", "interstitial", "video"},
                      .links = {.store = "https://example.org/store"},
                      .messagingTopic = "news"};
    FakeServices fake;
    LocalSocialService social;
};

TEST_F(ServicesTest, ConsentComesBeforeTheServiceStartsAndTheRequestsAfter) {
    // ElementsAre checks order and number as well as content. "app" comes from initialize(), and
    // the three names after it from create().
    EXPECT_THAT(fake.calls,
                ElementsAre("consent 0 true", "network 0", "consent 1 accepted", "consent 1 1.0.0", "consent 2 true",
                            "consent 3 true", "pause", "app", "interstitial", "video", "banner"));
    EXPECT_TRUE(social.isInitialized());
}

TEST_F(ServicesTest, InterstitialsKeepTheirInterval) {
    // The interval is 30 seconds: 29 is too early and 31 is enough. After that ad closes the count
    // starts again, so 10 fails and 31 succeeds.
    EXPECT_FALSE(interstitialShowsAfter(29));
    EXPECT_TRUE(interstitialShowsAfter(2));
    EXPECT_FALSE(interstitialShowsAfter(10));
    EXPECT_TRUE(interstitialShowsAfter(21));

    // An interstitial would be due by now, which leaves the reward as the only reason for the
    // refusal one second later.
    run(31);
    fromAnotherThread(ad(AdKind::Rewarded).events.rewarded);
    EXPECT_FALSE(interstitialShowsAfter(1)) << "a reward restarts the interval";

    run(31);
    ad(AdKind::Interstitial).loaded = false;
    Bridge::instance->ShowInterstitial();
    EXPECT_FALSE(interstitialShowsAfter(1)) << "so does a miss";
    // Asking too early is not reported: of all the refusals above only the request that was due
    // but found no loaded ad logs an event.
    EXPECT_THAT(fake.events, ElementsAre("interstitial_missed"));
}

TEST_F(ServicesTest, FailedLoadsAreRetriedEverMoreSlowlyInRealTime) {
    // Game time stands still, so a retry that waited on it would never come.
    world.time.scale = 0;
    const auto retryWait = [&] {
        // Holding the pointer keeps the failed ad alive, so the retry cannot be given the same
        // address and the comparison below stays reliable.
        const auto failed = fake.ads.at(AdKind::Interstitial);
        fromAnotherThread(failed->events.failedToLoad, "no fill");
        const double since = world.time.realNow;
        while (fake.ads.at(AdKind::Interstitial) == failed && world.time.realNow < since + 20) step();
        // Rounds away the part of a frame by which the retry overshoots. The loop above gives up
        // after 20 seconds, so a missing retry fails the test instead of hanging it.
        return std::lround(world.time.realNow - since);
    };
    // The wait grows by two seconds for each failure up to 8, and a successful load brings it back
    // to 2.
    for (const long expected : {2, 4, 6, 8, 8}) EXPECT_EQ(retryWait(), expected);
    fromAnotherThread(ad(AdKind::Interstitial).events.loaded);
    EXPECT_EQ(retryWait(), 2);
}

TEST_F(ServicesTest, OnlyTheVideoThatShowsPaysAndOnTheFrameLoop) {
    std::string paid;
    FakeAd& video = ad(AdKind::Rewarded);
    // With nothing loaded the callback is dropped and a new load is requested, the second after
    // the one at the start.
    Bridge::instance->ShowReward([&] { paid += "unloaded"; });
    EXPECT_FALSE(video.visible);
    EXPECT_EQ(video.loads, 2);

    video.loaded = true;
    Bridge::instance->ShowReward([&] { paid += "watched"; });
    // Arrives while the video is showing and must not replace or join the callback that waits for
    // it.
    Bridge::instance->ShowReward([&] { paid += "pressed underneath"; });
    fromAnotherThread(video.events.rewarded);
    fromAnotherThread(video.events.closed);
    // Both events have fired on the other thread, yet payment waits for the next frame.
    EXPECT_EQ(paid, "");
    step();
    EXPECT_EQ(paid, "watched");
    EXPECT_EQ(video.loads, 3);

    Node& screen = root.addChild("screen");
    // The callback is tied to a component of the screen, so destroying the screen cancels it even
    // though the reward still arrives.
    Bridge::instance->ShowReward(screen.add<Component>(), [&] { paid += " by a screen that is gone"; });
    screen.destroy();
    step();
    fromAnotherThread(video.events.rewarded);
    step();
    EXPECT_EQ(paid, "watched");
}

TEST_F(ServicesTest, ResumingShowsAnInterstitialUnlessAnAdvertisementCausedThePause) {
    // Removes the interval, so only the cause of the pause decides whether an interstitial shows.
    GlobalVariable::timerad = 0;
    ad(AdKind::Interstitial).loaded = ad(AdKind::Rewarded).loaded = true;
    Bridge::instance->ShowReward([] {});
    world.setApplicationPaused(true);
    fromAnotherThread(ad(AdKind::Rewarded).events.closed);
    // The video closes while the game is still paused; resuming must nevertheless count that pause
    // as caused by the advertisement.
    step();
    world.setApplicationPaused(false);
    step();
    EXPECT_FALSE(ad(AdKind::Interstitial).visible);

    world.setApplicationPaused(true);
    world.setApplicationPaused(false);
    step();
    EXPECT_TRUE(ad(AdKind::Interstitial).visible);
}

TEST_F(ServicesTest, TheBannerHidesAtItsFirstLoadAndAtEveryFailure) {
    FakeAd& banner = ad(AdKind::Banner);
    // Both passes ask for the banner and report a load. The first load leaves it hidden, the
    // second leaves it visible, ready for the failure below to hide it.
    for (const bool firstLoad : {true, false}) {
        Bridge::instance->ShowBanner();
        fromAnotherThread(banner.events.loaded);
        step();
        EXPECT_EQ(banner.visible, !firstLoad);
    }
    fromAnotherThread(banner.events.failedToLoad, "no fill");
    step();
    EXPECT_FALSE(banner.visible);
}

TEST_F(ServicesTest, OnlyAFetchedWholeNumberReplacesTheInterval) {
    using Status = RemoteConfig::FetchInfo::Status;
    // The accepted case stands last, so every rejected one before it must still find the 30. "4.5"
    // is a number but not a whole one.
    const std::tuple<Status, const char*, float> cases[] = {
        {Status::Failure, "45", 30},  {Status::Pending, "45", 30},   {Status::Success, "", 30},
        {Status::Success, "4.5", 30}, {Status::Success, "soon", 30}, {Status::Success, "45", 45},
    };
    for (const auto& [status, value, interval] : cases) {
        fake.info = {status, RemoteConfig::FetchInfo::Reason::Throttled, "noon"};
        fake.remote["adduration"] = value;
        // The task passed in carries no result; the outcome comes from lastFetch(), which is why
        // info is set first.
        fromAnotherThread(fake.fetched, ServiceTask{});
        EXPECT_EQ(GlobalVariable::timerad, interval) << value;
    }
    EXPECT_TRUE(log.contains("Fetch throttled until noon"));
    // Measures the new interval: 44 seconds are too few, and two more pass 45.
    EXPECT_FALSE(interstitialShowsAfter(44));
    EXPECT_TRUE(interstitialShowsAfter(2));
}

TEST_F(ServicesTest, MessagingStartsOnlyWhenAvailableAndNeverLogsTheToken) {
    fromAnotherThread(fake.checked, DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(log.contains("UnavailableMissing"));
    // An empty function here means that setListener() has not been called with a handler.
    EXPECT_FALSE(fake.listener.message);

    fromAnotherThread(fake.checked, DependencyStatus::Available);
    fromAnotherThread(fake.listener.token, "SECRET");
    fromAnotherThread(fake.listener.message, CloudMessage{{{"Hi", "There"}}, "", "", {{"gift", "5"}}});
    EXPECT_TRUE(log.contains("Subscribe encounted an error.\nError.NoToken: news\ndisk full\n"));
    EXPECT_TRUE(log.contains("RequestPermission canceled."));
    EXPECT_TRUE(log.contains("title: Hi\nbody: There\ndata:\n  gift: 5\n"));
    EXPECT_FALSE(log.contains("SECRET"));
}

TEST_F(ServicesTest, CallbacksThatComeAfterTheEndDoNothing) {
    fromAnotherThread(fake.checked, DependencyStatus::Available);
    // The fakes still hold the callbacks after the components are gone, so they can be fired late
    // as real services might do.
    world.persistentRoot().destroyChildren();
    step();
    EXPECT_FALSE(fake.listener.message);
    fake.info.status = RemoteConfig::FetchInfo::Status::Success;
    fake.remote["adduration"] = "45";
    fromAnotherThread(fake.fetched, ServiceTask{});
    fromAnotherThread(ad(AdKind::Rewarded).events.closed);
    step();
    // While the components lived, the fetch would have set 45 and the closed video would have
    // asked for a second load.
    EXPECT_EQ(GlobalVariable::timerad, 30);
    EXPECT_EQ(ad(AdKind::Rewarded).loads, 1);
}

TEST_F(ServicesTest, LevelsAreReportedWithTwoDigitsAndOnlyLinksWithAnAddressOpen) {
    // Each call logs an event and sets a property. Two digits are a minimum: 7 is padded to 07,
    // while 123 keeps all three.
    Bridge::instance->LeveLoaded(7);
    Bridge::instance->LeveLoaded(123);
    EXPECT_THAT(fake.events,
                ElementsAre("LevelLoaded_07", "LevelLoaded=lvl_07", "LevelLoaded_123", "LevelLoaded=lvl_123"));
    Bridge::instance->btnProxy();
    Bridge::instance->btnRate();
    EXPECT_THAT(fake.links, ElementsAre("https://example.org/store"));
    EXPECT_TRUE(log.contains("\"privacy\" has no address"));
}

TEST_F(ServicesTest, RoomIsKeptForTheBanner) {
    // Against a base density of 160, 400 pixels count as 400 units and give 32. At 320, 1440
    // pixels count as 720 units, and the 50 units of height become 100 pixels.
    EXPECT_EQ(bannerHeightInPixels(400, 160), 32);
    EXPECT_EQ(bannerHeightInPixels(1440, 320), 100);
    Node& set = canvas.addChild("set").stretch(10);
    Node& added = canvas.addChild("added").stretch(10);
    set.add<RectTransformResizeByAds>();
    added.add<SetParenResultForBanner>();
    step();
    // Here 210 replaces the lower margin of 10, leaving 1700. The other component adds 210 to the
    // existing margins, leaving 1690.
    EXPECT_EQ(set.size(), Vec2(1060, 1920 - 10 - 210));
    EXPECT_EQ(added.size(), Vec2(1060, 1920 - 20 - 210));
}

TEST(MainThreadQueue, LosesNothingWhileOtherThreadsFillIt) {
    MainThreadQueue queue;
    // A plain int is enough, because the counting runs inside drain() on this thread; the other
    // threads only queue it.
    int done = 0;
    const auto count = queue.deferred([&] { ++done; });
    {
        const auto fill = [&] {
            for (int n = 0; n < 2000; ++n) count();
        };
        // Leaving this scope joins both threads. Only then can the last drain() be sure to find
        // everything, 2000 from each.
        const std::jthread first(fill), second(fill);
        while (done < 100) queue.drain();
    }
    queue.drain();
    EXPECT_EQ(done, 4000);
}

} // namespace
} // namespace spellbough
