#pragma once

#include <SDL.h>

namespace spellbough {

/// The system's own event, which SDL passes on before it handles it, is a press of the primary mouse button. Only where
/// SDL was asked for the system's events, and only on X11.
bool isSystemPrimaryPress(const SDL_Event& event);

} // namespace spellbough
