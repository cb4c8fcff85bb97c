#pragma once

#include "services/FileAnalytics.h"
#include "services/HouseAds.h"
#include "services/LocalMessaging.h"
#include "services/LocalSocialService.h"
#include "services/Services.h"
#include "services/WebRemoteConfig.h"
#include "services/definitions/OfflineDefinitionService.h"

namespace spellbough {

class Node;

/// The game's own stand-ins for all the outside services.
class StandInServices {
public:
    StandInServices(Settings settings, const std::filesystem::path& dataFolder, const Clock& clock, WebClient& web);
    StandInServices(const StandInServices&) = delete;

    Services services();

    /// Has the engine run them from a new child of `parent`, and lets an advertisement pause the game.
    void runUnder(Node& parent);

    const Settings settings;
    HouseAds ads;
    FileAnalytics analytics;
    WebRemoteConfig remoteConfig;
    LocalMessaging messaging;
    LocalSocialService social;
    OfflineDefinitionService definitions;
    /// The player's browser, unless replaced.
    std::function<void(const std::string& address)> browser = openLink;
};

} // namespace spellbough
