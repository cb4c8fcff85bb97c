#pragma once

#include "core/Enums.h"

#include <functional>

/// The gap between one panel of the menu leaving and the next arriving. The wait belongs to the scene and not to the
/// panel that leaves, so the next one arrives even though the old one is deactivated first.
namespace spellbough::panelChange {

/// Calls `arrive` after `delay` seconds of game time.
void after(float delay, std::function<void()> arrive);
void postAfter(float delay, EventID next);
/// Loads the word game at once, leaving the panel state as it is.
void jumpToWordGame();

/// A panel or a scene is on its way. Presses that would start another change are to be ignored.
bool isUnderWay();

} // namespace spellbough::panelChange
