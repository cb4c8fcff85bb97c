#pragma once

#include "services/Messaging.h"

namespace spellbough {

/// Messaging with no server behind it: every call succeeds at once, and no message ever comes.
class LocalMessaging final : public Messaging {
public:
    void checkDependencies(std::function<void(DependencyStatus)> answer) override {
        answer(DependencyStatus::Available);
    }
    void setTokenRegistrationOnInit(bool) override {}
    void setListener(Listener) override {}
    void subscribe(const std::string&, ServiceTask::Callback done) override { done({}); }
    void requestPermission(ServiceTask::Callback done) override { done({}); }
};

} // namespace spellbough
