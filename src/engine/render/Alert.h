#pragma once

#include <exception>
#include <string>

namespace spellbough {

/// Shows `message` in the desktop's own simple message box and waits for the player to close it. Without a display
/// it shows nothing. Tells whether it was shown.
bool showAlert(const std::string& title, const std::string& message);

/// What such a box says of an error that stops the game, on lines short enough for a small screen: plain words, and
/// then the path of the file at fault on a line of its own, broken after a slash only where it is longer still.
std::string alertText(const std::exception& error);

} // namespace spellbough
