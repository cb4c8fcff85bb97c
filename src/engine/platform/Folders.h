#pragma once

#include <filesystem>

/// Where the player's own files go, by the XDG base directory rules. Nothing is created here.
namespace spellbough::folders {

/// $XDG_DATA_HOME/spellbough, by default below ~/.local/share.
std::filesystem::path data();

/// $XDG_CONFIG_HOME/spellbough, by default below ~/.config.
std::filesystem::path config();

} // namespace spellbough::folders
