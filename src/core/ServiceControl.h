#pragma once

#include "engine/scene/Component.h"
#include "services/Services.h"

#include <atomic>

namespace spellbough {

/// Starts the remote-configuration fetch, which may replace the interstitial interval, and the messaging subscription.
/// Their results come on the services' own threads, and only set a value or write to the log.
class ServiceControl : public Component {
public:
    static inline Handle<ServiceControl> mInstance;

    explicit ServiceControl(Services services);
    ~ServiceControl() override;

    /// Logs how a task ended, and tells whether it succeeded.
    static bool LogTaskCompletion(const ServiceTask& task, std::string_view operation);

    std::atomic<DependencyStatus> dependencyStatus = DependencyStatus::UnavailableOther;
    std::string topic;

protected:
    virtual void OnMessageReceived(const CloudMessage& message);
    /// The token is a secret, and is neither stored nor logged.
    virtual void OnTokenReceived(const std::string& /*token*/) {}

private:
    struct Lifeline;

    void onStart() override;
    void onDestroy() override;
    void onFetched(const ServiceTask& task);
    void applyRemoteValues();
    void onDependenciesChecked(DependencyStatus status);
    void InitializeMessaging();

    /// A callback for any thread that does nothing once this component is gone.
    template <class Arg>
    std::function<void(Arg)> whileAlive(void (ServiceControl::*handler)(Arg));

    Services services;
    std::shared_ptr<Lifeline> lifeline;
};

} // namespace spellbough
