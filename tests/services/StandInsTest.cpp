/*
 * Checks the local replacements for online services: the settings they read, the analytics kept in
 * a file, the remote configuration and the house ads. Real files in a temporary folder and a fake
 * web client stand in for the outside world, so each test decides what is read or answered. The
 * configuration and the ads finish their work only when they are updated, which the tests do by
 * hand.
 */
#include "engine/platform/Resources.h"
#include "services/StandInServices.h"
#include "support/ErrorOf.h"
#include "support/FakeWebClient.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sstream>

namespace spellbough {
namespace {

using testing::HasSubstr;

TEST(Settings, AFileOverridesOnlyWhatItNames) {
    const TempFolder folder;
    create_directory(folder.path() / "spellbough");
    folder.write("spellbough/settings.json",
                 R"({"ads": {"enabled": false}, "links": {"store": "https://example.org"}})");
    // Has to be set before load() is called without a path, as that call finds the user's file
    // through it.
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    const Settings usersOwn = Settings::load();
    EXPECT_FALSE(usersOwn.ads.enabled);
    EXPECT_EQ(usersOwn.links.store, "https://example.org");
    EXPECT_EQ(usersOwn.ads.bannerUnit, Settings::shipped().ads.bannerUnit);

    const Settings named =
        Settings::load(folder.write("other.json", R"({"dictionary": {"address": "http://127.0.0.1:81"}})"));
    // The user's own file still switches the ads off at this point, so this shows that a file
    // given by path is read in its place and not on top of it.
    EXPECT_TRUE(named.ads.enabled);
    EXPECT_EQ(named.dictionaryAddress, "http://127.0.0.1:81");
}

TEST(Settings, ABadFileNamesTheKey) {
    const TempFolder folder;
    // Each message gives the full dotted path of the key. In the address with an @, localhost:1 is
    // only a user name and password and the host is example.org, so it gets no exception for local
    // addresses.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ads": {"enabled": "no"}})", "ads.enabled must be true or false"},
        {R"({"ads": {"enable": false}})", "ads.enable is not a known key"},
        {R"({"links": []})", "links must be an object"},
        {R"({"links": {"store": "file:///bin/sh"}})", "links.store must be an http"},
        {R"({"dictionary": {"address": "http://example.org"}})", "dictionary.address must be an https"},
        {R"({"dictionary": {"address": "http://localhost:1@example.org"}})", "dictionary.address must be an https"},
        {"{", "bad.json: parse error"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT(errorOf([&] { Settings::load(folder.write("bad.json", text)); }), HasSubstr(message));
    // A file that was asked for by name must exist, and the message has to say which one is
    // absent.
    EXPECT_THAT(errorOf([&] { Settings::load(folder.path() / "absent.json"); }), HasSubstr("absent.json"));
}

TEST(FileAnalytics, KeepsTheNewestWholeLinesWithinItsLimit) {
    const TempFolder folder;
    const ManualClock clock;
    FileAnalytics analytics(folder.path() / "events", clock, 1000);
    for (int n = 1; n <= 100; ++n) analytics.logEvent(std::to_string(n));

    const std::string text = resources::readFile(folder.path() / "events");
    // The upper bound is the limit itself. The lower one shows that trimming leaves a good part of
    // the newest lines and does not empty the file.
    EXPECT_THAT(text.size(), testing::AllOf(testing::Gt(400U), testing::Le(1000U)));
    std::istringstream lines(text);
    // The number that the first kept line must have if the last is 100. With 20 lines left it is
    // 81, and the loop then counts up without a gap.
    int expected = 101 - static_cast<int>(std::ranges::count(text, '\n'));
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(Json::parse(line)["event"], std::to_string(expected++));
}

TEST(WebRemoteConfig, OnlyAJsonObjectIsASuccess) {
    // Valid JSON nested so deeply that a reader which calls itself for each level could run out of
    // stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::pair<WebRequest, const char*> cases[] = {
        {{.text = R"({"adduration": 45, "deep": )" + deep + "}"}, "45"},
        {{.text = R"({"adduration": "60"})"}, "60"},
        {{.text = "[45]"}, "default"},
        {{.text = "<html>"}, "default"},
        {{.httpError = true, .text = R"({"adduration": 45})"}, "default"},
    };
    for (const auto& [answer, value] : cases) {
        FakeWebClient web;
        web.answer = [&](const std::string&) { return answer; };
        WebRemoteConfig config(web, "https://example.org/config");
        config.setDefaults({{"adduration", "default"}});
        // Starts as neither of the expected results, so a callback that never comes fails the
        // test.
        auto state = ServiceTask::State::Running;
        config.fetch({}, [&](const ServiceTask& task) { state = task.state; });
        // The order matters: the web client delivers the answer, the configuration takes it in,
        // and only activating it changes the values that are read below.
        web.poll();
        config.update();
        config.activateFetched();
        EXPECT_EQ(config.values()["adduration"], value);
        // The default is left in place exactly in the cases where the task must be reported as
        // failed.
        EXPECT_EQ(state, value == std::string("default") ? ServiceTask::State::Faulted : ServiceTask::State::Completed);
    }
}

TEST(StandIns, WithoutAnAddressOrSwitchedOffNothingLoads) {
    FakeWebClient web;
    WebRemoteConfig config(web, Settings::shipped().remoteConfigAddress);
    config.fetch({}, [](const ServiceTask&) {});
    // The failure is already recorded when fetch() returns, without a poll or an update, and no
    // request has gone out.
    EXPECT_EQ(config.lastFetch().status, RemoteConfig::FetchInfo::Status::Failure);
    EXPECT_TRUE(web.requested.empty());

    HouseAds ads(false);
    bool failed = false;
    const auto video = ads.create(AdKind::Rewarded, "", {.failedToLoad = [&](auto&) { failed = true; }});
    video->load();
    // The failure is looked for only after an update. Showing the ad afterwards must do nothing,
    // so no card may appear.
    ads.update(1);
    video->show();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(ads.card());
}

} // namespace
} // namespace spellbough
