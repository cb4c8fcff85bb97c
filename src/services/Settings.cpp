/*
 * Reads the settings in layers: the shipped file is laid over the built-in defaults, then an
 * optional second file over that. Both pass through `overlay`, so they obey the same checks. Each
 * section lists its permitted keys before reading them, so a new setting has to be added to that
 * list as well as read.
 */
#include "services/Settings.h"

#include "engine/platform/Folders.h"
#include "engine/platform/Json.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Web.h"

namespace spellbough {
namespace {

constexpr const char* fileName = "settings.json";

void overlayAddress(const JsonReader& section, std::string_view key, std::string& address) {
    // The current value is the fallback, so a key left out keeps what the earlier layer set. An
    // empty string is accepted and clears the address.
    address = section.text(key, address);
    if (!address.empty() && !isWebAddress(address)) section[key].fail("must be an http or https address, or empty");
}

// Expects an address that contains "//". After that, "localhost:8080/words" gives the authority
// "localhost:8080" and the host "localhost". Names are compared whole, so a longer name that
// merely begins with "localhost" doesn't count. An "@" rules the address out, because the real
// host then comes after it and the text before the first colon may be a user name.
bool isOnThisMachine(std::string_view address) {
    address.remove_prefix(address.find("//") + 2);
    const std::string_view authority = address.substr(0, address.find('/'));
    const std::string_view host = authority.substr(0, authority.find(':'));
    return authority.find('@') == std::string_view::npos && (host == "127.0.0.1" || host == "localhost");
}

void overlayAds(const JsonReader& section, Settings::Ads& ads) {
    section.allowOnly({"enabled", "appId", "bannerUnit", "interstitialUnit", "rewardedUnit"});
    ads.enabled = section.boolean("enabled", ads.enabled);
    ads.appId = section.text("appId", ads.appId);
    ads.bannerUnit = section.text("bannerUnit", ads.bannerUnit);
    ads.interstitialUnit = section.text("interstitialUnit", ads.interstitialUnit);
    ads.rewardedUnit = section.text("rewardedUnit", ads.rewardedUnit);
}

void overlayLinks(const JsonReader& section, Settings::Links& links) {
    section.allowOnly({"privacy", "moreGames", "social", "store", "photos"});
    overlayAddress(section, "privacy", links.privacy);
    overlayAddress(section, "moreGames", links.moreGames);
    overlayAddress(section, "social", links.social);
    overlayAddress(section, "store", links.store);
    overlayAddress(section, "photos", links.photos);
}

void overlayDictionary(const JsonReader& section, std::string& address) {
    section.allowOnly({"address"});
    overlayAddress(section, "address", address);
    // Plain http is accepted only where the request stays on this machine.
    if (address.starts_with("http:") && !isOnThisMachine(address))
        section["address"].fail("must be an https address, because every request carries the access key");
}

void overlay(const JsonReader& file, Settings& settings) {
    file.allowOnly({"ads", "links", "messaging", "remoteConfig", "dictionary"});
    // A missing section leaves its whole group as it was, so a file may hold just the one value it
    // changes.
    if (const auto ads = file.find("ads")) overlayAds(*ads, settings.ads);
    if (const auto links = file.find("links")) overlayLinks(*links, settings.links);
    if (const auto dictionary = file.find("dictionary")) overlayDictionary(*dictionary, settings.dictionaryAddress);
    if (const auto messaging = file.find("messaging")) {
        messaging->allowOnly({"topic"});
        settings.messagingTopic = messaging->text("topic", settings.messagingTopic);
    }
    if (const auto remoteConfig = file.find("remoteConfig")) {
        remoteConfig->allowOnly({"address"});
        overlayAddress(*remoteConfig, "address", settings.remoteConfigAddress);
    }
}

} // namespace

Settings Settings::shipped() {
    Settings settings;
    overlay(JsonReader::load(fileName), settings);
    return settings;
}

Settings Settings::load(const std::optional<std::filesystem::path>& file) {
    Settings settings = shipped();
    const std::filesystem::path path = file.value_or(folders::config() / fileName);
    // With an error code, `exists` returns false for a path it can't examine instead of throwing,
    // and the shipped settings stand.
    std::error_code unreachable;
    // A file named by the caller is read without checking that it exists, so its absence isn't
    // passed over as that of the optional one is.
    if (file || std::filesystem::exists(path, unreachable))
        overlay(JsonReader::parse(resources::readFile(path), path.string()), settings);
    return settings;
}

} // namespace spellbough
