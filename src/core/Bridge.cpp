/*
 * Passes each request from a screen on to ShowAds or to the services it was built with. Links go
 * through `open`, and a reward can be tied to the component that asked for it.
 */
#include "core/Bridge.h"

#include "core/LongLived.h"
#include "core/ShowAds.h"
#include "engine/platform/Log.h"

namespace spellbough {

void Bridge::onCreate() {
    becomeLongLived(*this, instance);
}

void Bridge::ShowReward(std::function<void()> e) {
    ShowAds::Instance()->ShowAd(std::move(e));
}

void Bridge::ShowReward(Component& owner, std::function<void()> e) {
    // The handle is tested when the video ends, not when it starts, so the reward is dropped if
    // its owner has gone in between.
    ShowReward([alive = Handle<Component>(owner), reward = std::move(e)] {
        if (alive) reward();
    });
}

void Bridge::ShowInterstitial() {
    ShowAds::Instance()->ShowInterstitial();
}

void Bridge::ShowBanner() {
    ShowAds::Instance()->showBanner();
}

void Bridge::HideBanner() {
    ShowAds::Instance()->hideBanner();
}

void Bridge::btnProxy() {
    open("privacy", settings().links.privacy);
}

void Bridge::btnMoreGame() {
    open("moreGames", settings().links.moreGames);
}

void Bridge::btnFacebook() {
    open("social", settings().links.social);
}

void Bridge::btnRate() {
    open("store", settings().links.store);
}

void Bridge::btnIntageram() {
    open("photos", settings().links.photos);
}

void Bridge::open(const char* name, const std::string& address) const {
    // An empty address is a setting left out, so the button only logs.
    if (address.empty())
        log::info("The link \"{}\" has no address in the settings", name);
    else
        services.openLink(address);
}

void Bridge::LeveLoaded(int level) {
    // Level 7 gives "LevelLoaded_07" and the property "lvl_07"; numbers above 99 simply grow
    // longer.
    services.analytics.logEvent(fmt::format("LevelLoaded_{:02}", level));
    services.analytics.setUserProperty("LevelLoaded", fmt::format("lvl_{:02}", level));
}

} // namespace spellbough
