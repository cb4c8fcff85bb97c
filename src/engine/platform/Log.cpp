/*
 * Passes each line to the sink if one is set, whatever its level, and otherwise to spdlog if it
 * reaches the level. One mutex guards the level, the sink and the logger, which share a single
 * Output made on first use.
 */
#include "engine/platform/Log.h"

#include <array>
#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace spellbough::log {
namespace {

struct Output {
    Output() {
        logger.set_pattern("%H:%M:%S.%e %l: %v");
        // spdlog would itself drop debug lines by default; the choice is left to write.
        logger.set_level(spdlog::level::debug);
    }

    std::mutex mutex;
    Level level = Level::Info;
    std::function<void(Level, std::string_view)> sink;
    spdlog::logger logger{"spellbough", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

Output& output() {
    static Output instance;
    return instance;
}

} // namespace

void setLevel(Level level) {
    const std::lock_guard lock(output().mutex);
    output().level = level;
}

void redirect(std::function<void(Level, std::string_view)> sink) {
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

void write(Level level, fmt::string_view format, fmt::format_args args) {
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Output& out = output();
    // Held during the sink's call too, so a sink must not log.
    const std::lock_guard lock(out.mutex);
    if (out.sink)
        out.sink(level, fmt::vformat(format, args));
    else if (level >= out.level)
        out.logger.log(levels[static_cast<size_t>(level)], fmt::vformat(format, args));
}

} // namespace spellbough::log
