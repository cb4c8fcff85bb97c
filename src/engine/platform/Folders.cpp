/*
 * Picks the player's folders from the environment, falling back on the home folder, and appends
 * the game's own folder name.
 */
#include "engine/platform/Folders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace spellbough::folders {
namespace {

namespace fs = std::filesystem;

fs::path home() {
    // An empty HOME counts as unset; then the user database is asked, and failing that the current
    // folder serves.
    if (const char* set = std::getenv("HOME"); set && *set) return set;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

// The rules say to ignore a relative path.
fs::path gameFolder(const char* variable, const char* belowHome) {
    const char* set = std::getenv(variable);
    return (set && *set == '/' ? fs::path(set) : home() / belowHome) / "spellbough";
}

} // namespace

fs::path data() {
    return gameFolder("XDG_DATA_HOME", ".local/share");
}

fs::path config() {
    return gameFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace spellbough::folders
