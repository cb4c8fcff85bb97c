#include "engine/render/Alert.h"

#include "engine/platform/QuietProbe.h"

#include <SDL.h>
#include <cstdlib>

namespace spellbough {
namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

} // namespace

bool showAlert(const std::string& title, const std::string& message) {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return false;
    const QuietProbe quiet;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

} // namespace spellbough
