#pragma once

#include "services/ServiceTask.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace spellbough {

struct CloudMessage {
    struct Notification {
        std::string title, body;
    };

    std::optional<Notification> notification;
    std::string from;
    std::string link;
    std::map<std::string, std::string> data;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

/// Messages from the game's maker. The service may call back, and may be called, on any thread.
class Messaging {
public:
    struct Listener {
        std::function<void(const CloudMessage&)> message;
        std::function<void(const std::string& token)> token;
    };

    virtual ~Messaging() = default;
    /// Asks whether the device has what the services need.
    virtual void checkDependencies(std::function<void(DependencyStatus)> answer) = 0;
    virtual void setTokenRegistrationOnInit(bool enabled) = 0;
    /// An empty listener removes the earlier one.
    virtual void setListener(Listener listener) = 0;
    virtual void subscribe(const std::string& topic, ServiceTask::Callback done) = 0;
    virtual void requestPermission(ServiceTask::Callback done) = 0;
};

} // namespace spellbough
