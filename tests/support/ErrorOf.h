#pragma once

#include <exception>
#include <string>

namespace spellbough {

/// The message of the exception that `action` throws.
template <class Action>
std::string errorOf(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(nothing was thrown)";
}

} // namespace spellbough
