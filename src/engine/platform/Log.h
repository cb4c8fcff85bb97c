#pragma once

#include <fmt/core.h>
#include <functional>
#include <string_view>

/// The game's log, written to standard error. Safe to use from any thread.
namespace spellbough::log {

enum class Level { Debug, Info, Warn, Error };

/// Lines below this level are dropped. It starts at Info.
void setLevel(Level level);

/// Sends lines of every level to `sink` in place of standard error, until it is called with an empty function.
void redirect(std::function<void(Level, std::string_view)> sink);

void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warn, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
}

} // namespace spellbough::log
