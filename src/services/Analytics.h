#pragma once

#include <string>

namespace spellbough {

/// Counts what players do.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void logEvent(const std::string& name) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace spellbough
