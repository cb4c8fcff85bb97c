#pragma once

#include "engine/platform/Log.h"
#include "engine/ui/PointerTarget.h"

namespace spellbough {

/// Notes presses on the main screen's knowledge display in the debug log.
class ClickPlatformMainMenu : public PointerTarget {
public:
    ClickPlatformMainMenu() {
        released.connect([](const PointerEvent&) { log::debug("click to knowledge"); });
    }
};

} // namespace spellbough
