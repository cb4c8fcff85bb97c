#pragma once

#include <string>

namespace spellbough {

/// Shows `message` in the desktop's own simple message box and waits for the player to close it. Without a display
/// it shows nothing. Tells whether it was shown.
bool showAlert(const std::string& title, const std::string& message);

} // namespace spellbough
