#pragma once

#include "endurance/Account.h"

namespace spellbough {

/// Keeps its own books of what the player ought to own. Most rewards it reads off the records, as they are marked paid;
/// the rest it is told.
class Ledger {
public:
    /// Starts from what the running game has.
    Ledger() : expected_(Account::ofRunningGame()) {}

    /// An amount below zero is a price.
    void note(TypeGift kind, std::int64_t amount) { expected_.purse[kind] += amount; }
    void noteKnowledge(int points) { expected_.knowledge += points; }
    /// Throws std::logic_error when the game's figures differ from the books, or its progress has gone backward.
    void audit();

private:
    Account expected_;
};

} // namespace spellbough
