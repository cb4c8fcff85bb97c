#pragma once

#include "driver/Driver.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace spellbough {

/// The whole game on an empty data folder, played through the driver. Steps that many journeys take belong here.
class Journey : public testing::Test {
protected:
    /// Waits for a button to come within reach, as a player would, and taps it.
    void press(std::string_view buttonName) {
        player.waitUntil([&] { return player.canTap(buttonName); });
        player.tap(buttonName);
    }
    bool reaches(std::string_view scene) {
        return player.waitUntil([&] { return player.scene() == scene; });
    }
    bool sees(std::string_view textPart) {
        return player.waitUntil([&] { return player.shows(textPart); });
    }

    TempFolder dataFolder;
    Driver player{{.dataFolder = dataFolder.path()}};
};

} // namespace spellbough
