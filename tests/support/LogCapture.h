#pragma once

#include "engine/platform/Log.h"

#include <mutex>
#include <string>

namespace spellbough {

/// Collects the log, debug lines included, for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        log::redirect([this](log::Level, std::string_view line) {
            const std::lock_guard lock(mutex);
            lines.append(line).push_back('\n');
        });
    }
    ~LogCapture() { log::redirect({}); }

    std::string text() const {
        const std::lock_guard lock(mutex);
        return lines;
    }
    bool contains(std::string_view part) const { return text().find(part) != std::string::npos; }

private:
    mutable std::mutex mutex;
    std::string lines;
};

} // namespace spellbough
