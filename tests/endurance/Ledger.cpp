/*
 * Compares the running game's account with the expected one, and adopts the game's figures as the
 * new books only once every check has passed.
 */
#include "endurance/Ledger.h"

#include "endurance/Soundness.h"

namespace spellbough {

void Ledger::audit() {
    const Account actual = Account::ofRunningGame();
    for (const auto& [occasion, reward] : actual.rewards) {
        const auto known = expected_.rewards.find(occasion);
        // Only the growth since the last audit is booked: a reward known at 20 and now at 50 adds
        // 30, and a new one its full amount.
        note(reward.kind, reward.amount - (known == expected_.rewards.end() ? 0 : known->second.amount));
    }
    const auto require = [&](bool holds, const char* fault) {
        if (holds) return;
        throw std::logic_error(
            fmt::format("{}\n books: {}\n  game: {}", fault, expected_.toJson().dump(), actual.toJson().dump()));
    };
    require(actual.purse == expected_.purse, "gold or hints do not add up");
    require(actual.knowledge == expected_.knowledge, "knowledge does not add up");
    const int wins = actual.levelsWon - expected_.levelsWon;
    require(wins == 0 || wins == 1, "a level was lost or skipped");
    require(wins == 1 || std::ranges::includes(actual.cells, expected_.cells), "a revealed cell was lost");
    // With 3 levels won this must be {4}, and with levelCount won it must be empty.
    require(actual.during == (actual.levelsWon < levelCount ? std::vector{actual.levelsWon + 1} : std::vector<int>{}),
            "the level after those won must be the only one During");
    expected_ = actual;
}

} // namespace spellbough
