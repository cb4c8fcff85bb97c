#pragma once

#include "engine/platform/Clock.h"
#include "engine/platform/Json.h"
#include "services/Analytics.h"

#include <filesystem>

namespace spellbough {

/// Analytics that stay on the machine, as one JSON object a line. A file that reaches its limit loses its older half.
class FileAnalytics final : public Analytics {
public:
    static constexpr size_t defaultLimit = 256 * 1024;

    FileAnalytics(std::filesystem::path file, const Clock& clock, size_t maxBytes = defaultLimit);

    void logEvent(const std::string& name) override;
    void setUserProperty(const std::string& name, const std::string& value) override;

private:
    void append(Json entry);
    void dropOlderHalf();

    std::filesystem::path file;
    const Clock& clock;
    size_t maxBytes;
};

} // namespace spellbough
