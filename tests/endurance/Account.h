#pragma once

#include "core/Enums.h"
#include "engine/platform/Json.h"

#include <map>
#include <set>
#include <string>

namespace spellbough {

/// All that the player has achieved and owns at one moment, as the running game has it.
struct Account {
    struct Reward {
        TypeGift kind;
        std::int64_t amount;
        bool operator==(const Reward&) const = default;
    };

    static Account ofRunningGame();
    /// The same as `earlier`, but for the trees' gifts, which a start on a new day hangs afresh.
    bool isRestartOf(Account earlier) const;
    Json toJson() const;
    bool operator==(const Account&) const = default;

    int levelsWon = 0;
    /// Every level whose status is During.
    std::vector<int> during;
    /// Of the level reached: the cells that are stored, or that the board has revealed.
    std::set<std::pair<int, int>> cells;
    int bonusWords = 0;
    /// The bonus words in the jar, which has not paid for them yet.
    int inJar = 0;
    /// With the points of the level in progress.
    int knowledge = 0;
    int piggyCoins = 0;
    /// Gold, with the gifts that wait for a press, and the three kinds of hint.
    std::map<TypeGift, std::int64_t> purse;
    /// What the records say has been paid, by the name of the occasion.
    std::map<std::string, Reward> rewards;
    /// The stored stars of each tree puzzle, as "1,0,1".
    std::vector<std::string> puzzleStars;
};

inline void PrintTo(const Account& account, std::ostream* out) {
    *out << account.toJson();
}

} // namespace spellbough
