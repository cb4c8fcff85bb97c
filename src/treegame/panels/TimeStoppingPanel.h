#pragma once

#include "engine/Engine.h"

namespace spellbough {

/// A panel that holds the game still for as long as it is active.
class TimeStoppingPanel : public Component {
    void onEnable() override { engine().time.scale = 0; }
    void onDisable() override { engine().time.scale = 1; }
};

} // namespace spellbough
