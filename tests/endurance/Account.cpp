/*
 * Builds a snapshot of the player's progress from the running game's global records, so that tests
 * can compare two moments. ofRunningGame copies the player's record first, and then the read
 * functions walk the levels, gifts, quests and tree puzzles and add to the same Account. Rewards
 * are worked out from what the records say was done, not from the purse, so the two can be set
 * against each other. The names of the rewards are their keys, and isRestartOf relies on the
 * prefix of one kind.
 */
#include "endurance/Account.h"

#include "board/BonusJar.h"
#include "board/GameController.h"
#include "board/ListAnswerController.h"
#include "board/UnclaimedGold.h"
#include "core/GameManager.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"
#include "ingame/PiggyBank.h"
#include "ingame/UIGamePlayController.h"
#include "menus/QuestController.h"
#include "treegame/LevelPref.h"
#include "treegame/panels/LevelMenuController.h"

namespace spellbough {
namespace {

using enum TypeGift;
using Cells = std::set<std::pair<int, int>>;

// Any hour of one day gives the same number. It goes into the names of daily rewards, so that
// payments on different days are different entries.
long dayNumber(LocalTime time) {
    return std::chrono::floor<std::chrono::days>(time).time_since_epoch().count();
}

// Works out a level's cells at the first call and keeps them, since the levels are read again for
// each snapshot. The set counts a cell that two words share once. Use the returned reference
// before the next call, which may resize the vector and move its elements.
const Cells& cellsWithCoins(const LevelDataWord& level) {
    static std::vector<std::optional<Cells>> byLevel;
    // Levels are indexed by IDLevel itself, so level 7 needs a size of 8.
    if (std::ssize(byLevel) <= level.IDLevel) byLevel.resize(level.IDLevel + 1);
    std::optional<Cells>& cells = byLevel[level.IDLevel];
    if (cells) return *cells;
    cells.emplace();
    for (const Word& word : challengeWords(LetterGrid(level.Code))) {
        for (const KeyAndLocation& key : word.ListKey) cells->emplace(key.i, key.j);
    }
    return *cells;
}

/// Gives the coins that the level in progress has paid.
int readLevelInProgress(Account& account, const LevelDataWord& level) {
    // The stored record counts only if it belongs to this level; one left from another level would
    // add foreign cells and points.
    if (const CurrentLevel stored = GameManager::loadCurrentLevel(); stored.Level == level.IDLevel) {
        for (const ArrayWord cell : stored.ListIndexWord) account.cells.emplace(cell.i, cell.j);
        account.knowledge += stored.CountKnowledge;
    }
    // The board may show cells that the stored record lacks. Both sources go into one set, so a
    // cell known to both is still counted once.
    if (GameController::instance && GameController::instance->currentData.Level == level.IDLevel) {
        for (const auto& cell : ListAnswerController::instance->ListGO) {
            if (cell->isActive) account.cells.emplace(cell->i, cell->j);
        }
    }
    // Only revealed cells that belong to a challenge word have paid a coin; the others stay in
    // account.cells but add nothing here.
    return static_cast<int>(
        std::ranges::count_if(cellsWithCoins(level), [&](auto cell) { return account.cells.contains(cell); }));
}

void readLevels(Account& account) {
    int coins = 0;
    for (const GroupData& group : GameManager::currentDataLevel.ListGroup) {
        for (const LevelDataWord& level : group.ListLevel) {
            account.bonusWords += static_cast<int>(level.ListWordBonusActive.size());
            // A completed level has paid for all of its coin cells, one in progress for those
            // revealed so far, and a level of another status for none. Bonus words are counted
            // whatever the status.
            if (level.StatusLevel == StatusLevel::Complete) {
                ++account.levelsWon;
                coins += static_cast<int>(cellsWithCoins(level).size());
            } else if (level.StatusLevel == StatusLevel::During) {
                account.during.push_back(level.IDLevel);
                coins += readLevelInProgress(account, level);
            }
        }
    }
    account.rewards["challenge coins"] = {Gold, coins};
}

void readGifts(Account& account) {
    auto& rewards = account.rewards;
    // The first tree level pays nothing, so a tree at level 4 has paid levelUpGold three times.
    rewards["tree levels"] = {Gold, levelUpGold * (GameManager::currentData.LevelTreee - 1)};
    // The product is widened to 64 bits before the multiplication, so a large count of payouts
    // cannot overflow an int.
    rewards["bonus jars"] = {Gold,
                             std::int64_t{bonusJar::rewardGold} * StStorageLocal::GetInt(bonusJar::TimesClameBonus)};
    const std::pair<const char*, Account::Reward> oneTimeGifts[] = {
        {storedKeys::level12Gift, {Gold, UIGamePlayController::level12Gold}},
        {storedKeys::pickHintCard, {HintPick, 1}},
        {storedKeys::greatHintCard, {HintGreat, 1}}};
    // These flags work the other way round: a gift counts as paid once its flag reads false.
    for (const auto& [flag, reward] : oneTimeGifts) {
        if (!StStorageLocal::GetBool(flag)) rewards[flag] = reward;
    }
    for (const DataTree& tree : GameManager::currrentTreeValue.ListDataTree) {
        // The name must go on starting with "gift on tree", because isRestartOf finds these
        // entries by that prefix.
        for (const GiftTree& gift : tree.ListGift) {
            if (gift.isClaim)
                rewards[fmt::format("gift on tree {}: {}", tree.IDTree, gift.ID)] = {gift.typeGift, gift.Value};
        }
    }
    // The records do not say what a daily card paid, only that it did.
    if (const auto taken = StStorageLocal::findTime(ObjectTag::TimeDailyGift))
        rewards[fmt::format("daily card of day {}", dayNumber(*taken))] = {Gold, 0};
}

void readQuests(Account& account) {
    const DataQuest& quests = GameManager::currentDataQuest;
    for (const auto& [name, list] : {std::pair("main", &quests.ListQuestMain), {"daily", &quests.ListQuestDaily}}) {
        for (int place = 0; const ItemQuest& quest : *list) {
            if (quest.isCollect)
                account.rewards[fmt::format("{} quest {}", name, place)] = {quest.typeGift, quest.CountGift};
            // The place moves on past uncollected quests too, so a quest's name does not depend on
            // which others are collected. The first main quest is "main quest 0".
            ++place;
        }
    }
    if (const auto paid = StStorageLocal::findTime("timeRewardBonus"))
        account.rewards[fmt::format("quest bonus of day {}", dayNumber(*paid))] = {Gold, QuestController::bonusGold};
}

void readPuzzles(Account& account) {
    for (int level = 0; level < LevelMenuController::maxLevel; ++level) {
        const auto& stars = LevelPref(level).stars;
        account.puzzleStars.push_back(fmt::format("{:d},{:d},{:d}", stars[0], stars[1], stars[2]));
    }
}

} // namespace

Account Account::ofRunningGame() {
    const UserData& player = GameManager::currentData;
    // Gold includes the gifts still waiting for a press, so moving a gift from there to the
    // player's gold leaves the sum unchanged. Knowledge must be set before readLevels, which adds
    // the points of the level in progress to it.
    Account account{.inJar = player.CountBonus,
                    .knowledge = player.KnowLedge,
                    .piggyCoins = piggyBank::coins(),
                    .purse = {{Gold, std::int64_t{player.Gold} + unclaimedGold::total()},
                              {HintRandom, player.CountHintRandom},
                              {HintPick, player.CountHintPick},
                              {HintGreat, player.CountHintGreat}}};
    readLevels(account);
    readGifts(account);
    readQuests(account);
    readPuzzles(account);
    return account;
}

// Takes its argument by value because it strikes entries from it. The tree gifts are removed from
// the earlier account alone, so after a new day's start this account must hold none of them; if
// only some had vanished, both comparisons would fail.
bool Account::isRestartOf(Account earlier) const {
    if (*this == earlier) return true;
    std::erase_if(earlier.rewards, [](const auto& reward) { return reward.first.starts_with("gift on tree"); });
    return *this == earlier;
}

Json Account::toJson() const {
    Json paid;
    // Only the amount is printed. Two accounts that differ in the kind of a reward alone are
    // unequal but look the same in this text.
    for (const auto& [occasion, reward] : rewards) paid[occasion] = reward.amount;
    return {{"levelsWon", levelsWon},    {"during", during}, {"cells", cells},
            {"bonusWords", bonusWords},  {"inJar", inJar},   {"knowledge", knowledge},
            {"piggyCoins", piggyCoins},  {"purse", purse},   {"rewards", paid},
            {"puzzleStars", puzzleStars}};
}

} // namespace spellbough
