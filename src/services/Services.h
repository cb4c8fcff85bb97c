#pragma once

#include "services/AdService.h"
#include "services/Analytics.h"
#include "services/Messaging.h"
#include "services/RemoteConfig.h"
#include "services/Settings.h"
#include "services/SocialService.h"

namespace spellbough {

class WebClient;

/// The outside services as the game sees them. Whoever puts this together keeps them alive longer than the engine.
struct Services {
    const Settings& settings;
    AdService& ads;
    Analytics& analytics;
    RemoteConfig& remoteConfig;
    Messaging& messaging;
    SocialService& social;
    /// Answers in place of the definition service when none is configured.
    WebClient& offlineDefinitions;
    std::function<void(const std::string& address)> openLink;
};

} // namespace spellbough
