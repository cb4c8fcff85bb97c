#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace spellbough {

/// Where the outside services are. An empty address means none, and then nothing leaves the machine.
struct Settings {
    /// assets/settings.json.
    static Settings shipped();
    /// The shipped settings overlaid by `file`, or without one by settings.json in the user's config folder if that
    /// exists. Throws a std::runtime_error that names the file and the key at fault.
    static Settings load(const std::optional<std::filesystem::path>& file = std::nullopt);

    struct Ads {
        bool enabled = true;
        std::string appId, bannerUnit, interstitialUnit, rewardedUnit;
    } ads;

    struct Links {
        std::string privacy, moreGames, social, store, photos;
    } links;

    std::string messagingTopic;
    std::string remoteConfigAddress;
    std::string dictionaryAddress;
};

} // namespace spellbough
