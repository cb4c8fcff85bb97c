/*
 * Invariant checks for a running game, each reading live state and changing nothing. One check
 * walks the player's records, another the texts on screen, and both throw std::logic_error at the
 * first thing wrong, so later problems in the same pass go unreported. The description of the
 * screen throws nothing of its own and only gathers text for a failure's message.
 */
#include "endurance/Soundness.h"

#include "core/GameManager.h"
#include "treegame/currency/CoinPref.h"

#include <fmt/format.h>

namespace spellbough {
namespace {

void requireNotNegative(std::string_view counter, double value) {
    // Written as a negation so that NaN fails as well: NaN < 0 is false, but so is NaN >= 0.
    if (!(value >= 0)) throw std::logic_error(fmt::format("{} is {}", counter, value));
}

} // namespace

void checkRecords() {
    const UserData& player = GameManager::currentData;
    const std::pair<const char*, double> counters[] = {
        {"Gold", player.Gold},
        {"KnowLedge", player.KnowLedge},
        {"CountBonus", player.CountBonus},
        {"CountHintRandom", player.CountHintRandom},
        {"CountHintPick", player.CountHintPick},
        {"CountHintGreat", player.CountHintGreat},
        {"LevelTreee", player.LevelTreee},
        {"CurrentMass", player.CurrentMass},
        {"CountKnowledge", GameManager::loadCurrentLevel().CountKnowledge},
        {"the count of coins", CoinPref::getCoin()},
        {"the count of seeds", CoinPref::getSeed()}};
    for (const auto& [name, value] : counters) requireNotNegative(name, value);
    const DataQuest& quests = GameManager::currentDataQuest;
    for (const auto* list : {&quests.ListQuestMain, &quests.ListQuestDaily}) {
        for (const ItemQuest& quest : *list) requireNotNegative(quest.Title, quest.CurrentQuest);
    }

    // The count runs across all groups together, so one During level in each of two groups already
    // throws. None at all is accepted.
    std::ptrdiff_t during = 0;
    for (const GroupData& group : GameManager::currentDataLevel.ListGroup)
        during += std::ranges::count(group.ListLevel, StatusLevel::During, &LevelDataWord::StatusLevel);
    if (during > 1) throw std::logic_error(fmt::format("{} levels are During", during));
}

void checkScreen(const Driver& driver) {
    for (const auto& [text, rect] : driver.texts()) {
        // Only a leading minus directly before a digit counts: "-5" throws, while "-" and "- 5"
        // pass. The cast is needed because isdigit is undefined for negative char values, which
        // UTF-8 bytes can be.
        if (text.size() > 1 && text[0] == '-' && std::isdigit(static_cast<unsigned char>(text[1])) != 0)
            throw std::logic_error("the screen shows " + text);
    }
}

std::string describeScreen(const Driver& driver) {
    std::string description = fmt::format("scene {}, level {}\nbuttons:", driver.scene(), driver.level().value_or(0));
    for (const Driver::Seen& button : driver.buttons()) description += " " + button.name;
    description += "\ntexts:";
    for (const Driver::Seen& text : driver.texts()) description += " | " + text.name.substr(0, 40);
    return description;
}

} // namespace spellbough
