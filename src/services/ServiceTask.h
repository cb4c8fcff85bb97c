#pragma once

#include <functional>
#include <string>
#include <vector>

namespace spellbough {

/// How a call to an outside service ended.
struct ServiceTask {
    /// May be called on any thread.
    using Callback = std::function<void(const ServiceTask&)>;

    enum class State { Running, Completed, Canceled, Faulted };

    struct Error {
        std::string code; ///< The service's name for it; empty when the error arose elsewhere.
        std::string text;
    };

    State state = State::Completed;
    std::vector<Error> errors;
};

} // namespace spellbough
