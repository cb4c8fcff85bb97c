/*
 * Sends text commands to a running game and checks the JSON answers: a stored value survives a
 * restart unchanged, and a command that fails brings back an error instead of ending the game.
 */
#include "driver/Commands.h"
#include "journeys/Journey.h"

namespace spellbough {
namespace {

using DriverCommands = Journey;

TEST_F(DriverCommands, EveryKindOfValueComesBackAsItWasPutAfterARestart) {
    // The long number is a quoted string, and has to come back with its quotes.
    for (const std::string value : {R"({"a":[1,2]})", "true", "false", "7", R"("639083016000000000")"}) {
        ASSERT_EQ(execute(player, "put probe " + value)["ok"], true);
        execute(player, "restart");
        EXPECT_EQ(execute(player, "get probe")["value"].dump(), value);
    }
    EXPECT_TRUE(execute(player, "get missing")["value"].is_null());
}

TEST_F(DriverCommands, ABadCommandIsAnsweredWithAnErrorAndTheGameGoesOn) {
    for (const char* line : {"dance", "wait soon", "down 3", "tap _btnMissing", "put key {", "shot /missing/a.png"}) {
        const Json answer = execute(player, line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"], "") << line;
    }
    EXPECT_EQ(execute(player, "look")["scene"], "Loading");
}

} // namespace
} // namespace spellbough
