#pragma once

#include "services/ServiceTask.h"

#include <chrono>
#include <map>
#include <string>

namespace spellbough {

/// Values that can be changed without a new release of the game.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    struct FetchInfo {
        enum class Status { None, Success, Failure, Pending };
        enum class Reason { None, Throttled, Error };

        Status status = Status::None;
        Reason reason = Reason::None;
        std::string throttledUntil;
    };

    virtual ~RemoteConfig() = default;
    virtual void setDefaults(Values defaults) = 0;
    virtual void fetch(std::chrono::seconds cacheAge, ServiceTask::Callback done) = 0;
    virtual FetchInfo lastFetch() const = 0;
    virtual void activateFetched() = 0;
    /// The activated values, and the defaults of the other keys.
    virtual Values values() const = 0;
};

} // namespace spellbough
