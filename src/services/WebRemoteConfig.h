#pragma once

#include "engine/platform/Web.h"
#include "services/RemoteConfig.h"

namespace spellbough {

/// Remote configuration as one JSON object at a web address. Without an address every fetch fails. Nothing is cached.
class WebRemoteConfig final : public RemoteConfig {
public:
    WebRemoteConfig(WebClient& web, std::string address);

    void setDefaults(Values values) override { defaults = std::move(values); }
    void fetch(std::chrono::seconds cacheAge, ServiceTask::Callback done) override;
    FetchInfo lastFetch() const override { return info; }
    void activateFetched() override { active = fetched; }
    Values values() const override;

    /// Completes a fetch whose answer has come. Called once a frame.
    void update();

private:
    void accept(const WebRequest& answer);
    void fail(std::string why);

    WebClient& web;
    std::string address;
    std::shared_ptr<WebRequest> request;
    ServiceTask::Callback onDone;
    FetchInfo info;
    Values defaults, fetched, active;
};

} // namespace spellbough
