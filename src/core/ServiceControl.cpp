/*
 * Starting the component launches two independent requests, one for remote configuration and one
 * for the state of the messaging dependencies, and both answers return through callbacks built by
 * whileAlive. A successful fetch may replace GlobalVariable::timerad, while an available
 * dependency leads on to the listener, the topic subscription and the permission request. The
 * callbacks share a Lifeline with the component, and its mutex runs their handlers one at a time
 * and makes destruction wait for a running one.
 */
#include "core/ServiceControl.h"

#include "core/GlobalVariable.h"
#include "core/LongLived.h"
#include "engine/platform/Log.h"

#include <charconv>
#include <mutex>

namespace spellbough {
namespace {

constexpr const char* adIntervalKey = "adduration";

const char* nameOf(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: break;
    }
    // Standing outside the switch, this also names a value that matches no enumerator.
    return "UnavailableOther";
}

} // namespace

// Owned jointly by the component and its callbacks, so the mutex still exists for a callback that
// arrives after the component is gone. A null control marks that state.
struct ServiceControl::Lifeline {
    std::recursive_mutex mutex; ///< A service may answer inside the very call that asks it.
    ServiceControl* control = nullptr;
};

// The topic is declared before services in the class, so it is initialised first and reads the
// parameter before the move.
ServiceControl::ServiceControl(Services services)
    : topic(services.settings.messagingTopic), services(std::move(services)), lifeline(std::make_shared<Lifeline>()) {
    lifeline->control = this;
}

ServiceControl::~ServiceControl() {
    // The lock waits for a handler that is running on another thread. Callbacks that come later
    // find null and return.
    const std::lock_guard lock(lifeline->mutex);
    lifeline->control = nullptr;
}

template <class Arg>
std::function<void(Arg)> ServiceControl::whileAlive(void (ServiceControl::*handler)(Arg)) {
    // The lambda captures the Lifeline rather than this, because a bare pointer could not tell
    // whether the component still exists. The lock is held for the whole handler, not just for the
    // check.
    return [line = lifeline, handler](Arg arg) {
        const std::lock_guard lock(line->mutex);
        if (line->control) (line->control->*handler)(arg);
    };
}

void ServiceControl::onStart() {
    if (!becomeLongLived(*this, mInstance)) return;
    services.remoteConfig.setDefaults({{adIntervalKey, ""}});
    log::debug("Fetching data...");
    services.remoteConfig.fetch(std::chrono::seconds{0}, whileAlive(&ServiceControl::onFetched));
    services.messaging.checkDependencies(whileAlive(&ServiceControl::onDependenciesChecked));
}

void ServiceControl::onDestroy() {
    // An instance that is not the registered one must leave the registered one's listener in
    // place.
    if (mInstance.get() == this) services.messaging.setListener({});
}

void ServiceControl::onFetched(const ServiceTask& task) {
    if (task.state == ServiceTask::State::Canceled) log::debug("Fetch canceled.");
    if (task.state == ServiceTask::State::Faulted) log::debug("Fetch encountered an error.");
    if (task.state == ServiceTask::State::Completed) log::debug("Fetch completed successfully!");

    using Info = RemoteConfig::FetchInfo;
    // The service's record of its last fetch decides whether values are applied; the task's state
    // above is only logged.
    switch (const Info info = services.remoteConfig.lastFetch(); info.status) {
    case Info::Status::Success: applyRemoteValues(); break;
    case Info::Status::Failure:
        if (info.reason == Info::Reason::Throttled) log::debug("Fetch throttled until {}", info.throttledUntil);
        if (info.reason == Info::Reason::Error) log::debug("Fetch failed for unknown reason");
        break;
    case Info::Status::Pending: log::debug("Latest Fetch call still pending."); break;
    case Info::Status::None: log::debug("default roi"); break;
    }
}

void ServiceControl::applyRemoteValues() {
    services.remoteConfig.activateFetched();
    const std::string text = services.remoteConfig.values()[adIntervalKey];
    int interval = 0;
    // The whole text must be an integer that fits an int: "90" gives 90, but "90s" stops at the s
    // and, like empty or overflowing text, leaves the interval as it was.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), interval);
    if (error == std::errc{} && end == text.data() + text.size())
        GlobalVariable::timerad = static_cast<float>(interval);
}

void ServiceControl::onDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status == DependencyStatus::Available)
        InitializeMessaging();
    else
        log::error("The messaging service cannot start: {}", nameOf(status));
}

void ServiceControl::InitializeMessaging() {
    Messaging& messaging = services.messaging;
    messaging.setTokenRegistrationOnInit(false);
    // Both handlers are virtual, and a call through a member pointer still reaches an override.
    messaging.setListener(
        {whileAlive(&ServiceControl::OnMessageReceived), whileAlive(&ServiceControl::OnTokenReceived)});
    messaging.subscribe(topic, [](const ServiceTask& task) { LogTaskCompletion(task, "Subscribe"); });
    log::debug("Messaging initialised");
    messaging.requestPermission([](const ServiceTask& task) { LogTaskCompletion(task, "RequestPermission"); });
}

// An error with code 7 and text "timeout" is logged as "Error.7: timeout", and one without a code
// as its text alone. A task still running logs nothing and counts as not succeeded.
bool ServiceControl::LogTaskCompletion(const ServiceTask& task, std::string_view operation) {
    switch (task.state) {
    case ServiceTask::State::Canceled: log::info("{} canceled.", operation); break;
    case ServiceTask::State::Faulted:
        log::warn("{} encounted an error.", operation);
        for (const auto& [code, text] : task.errors)
            log::warn("{}{}", code.empty() ? "" : fmt::format("Error.{}: ", code), text);
        break;
    case ServiceTask::State::Completed: log::debug("{} completed", operation); break;
    case ServiceTask::State::Running: break;
    }
    return task.state == ServiceTask::State::Completed;
}

void ServiceControl::OnMessageReceived(const CloudMessage& message) {
    log::info("Received a new message");
    if (message.notification) {
        log::info("title: {}", message.notification->title);
        log::info("body: {}", message.notification->body);
    }
    if (!message.from.empty()) log::info("from: {}", message.from);
    if (!message.link.empty()) log::info("link: {}", message.link);
    if (!message.data.empty()) log::info("data:");
    for (const auto& [key, value] : message.data) log::info("  {}: {}", key, value);
}

} // namespace spellbough
