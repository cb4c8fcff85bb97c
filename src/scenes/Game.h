#pragma once

#include "engine/Engine.h"
#include "services/StandInServices.h"

#include <filesystem>

namespace spellbough {

/// The whole game, put together: the services, the engine and every scene. The first step of its engine opens the
/// loading screen. It may be dropped at any moment, with no shutdown step, and another made on the same data.
class Game {
public:
    /// What `platform` refers to has to outlive the game.
    Game(Platform platform, Vec2 screenSize, const std::filesystem::path& dataFolder, Settings settings);

    Engine& engine() { return engine_; }
    StandInServices& services() { return services_; }

private:
    void addScenes();

    StandInServices services_;
    Engine engine_;
};

} // namespace spellbough
