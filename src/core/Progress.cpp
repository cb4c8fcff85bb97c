/*
 * Holds the rules of progress as free functions over the records. They change only what is passed
 * to them and store nothing, so saving is up to the caller. Content rows become quests, fresh
 * level content takes over the stored status, and chance comes in through the Random argument
 * alone.
 */
#include "core/Progress.h"

#include "core/DataController.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <array>
#include <limits>
#include <ranges>
#include <span>

namespace spellbough::progress {
namespace {

struct Area {
    float left, right, bottom, top;
};

struct Prize {
    TypeGift type;
    int value;
};

// The span does not own its prizes. It points into the constant arrays below, which last for the
// whole run.
struct GiftTable {
    Area near;
    std::span<const Prize> prizes;
};

using enum TypeGift;
constexpr Prize modestPrizes[] = {{Gold, 25}, {Gold, 50}, {Gold, 75}, {HintRandom, 1}};
constexpr Prize fairPrizes[] = {{Gold, 50}, {Gold, 75}, {Gold, 100}, {HintRandom, 1}, {HintPick, 1}};
constexpr Prize richPrizes[] = {{Gold, 75}, {Gold, 150}, {Gold, 250}, {HintRandom, 1}, {HintPick, 1}, {HintGreat, 1}};

constexpr std::array<GiftTable, ListTree::treeCount> giftTables{{
    {{-1.47f, 1.7f, 0.4f, 1.7f}, modestPrizes},
    {{-1.5f, 1.7f, 0.3f, 1.0f}, fairPrizes},
    {{-1.35f, 1.35f, 0.7f, 1.5f}, richPrizes},
    {{-1.35f, 1.35f, 0.7f, 1.5f}, richPrizes},
}};
constexpr Area farArea{-5, 5, 1.5f, 7.5f};
constexpr int nearGiftCount = 2;
constexpr int farGiftCount = 5;
/// The first and third trees start out heavier than the others, and so must keep more.
constexpr std::array<float, ListTree::treeCount> deadTreeMasses{0.05f, 0.009f, 0.05f, 0.009f};
/// Each tree's budget when it becomes the player's, the first one's on a new player's first visit. The fourth is never
/// planted from the record.
constexpr std::array<float, ListTree::treeCount> startingMasses{0.12f, 0.03f, 0.12f, 0};
// So that no cut that leaves a new tree more than half of itself fells it.
static_assert(std::ranges::all_of(std::array{0, 1, 2},
                                  [](int tree) { return startingMasses.at(tree) / 2 > deadTreeMasses.at(tree); }));
constexpr GiftTree welcomeGift{.typeGift = Gold, .Value = 25, .PotisionX = 0, .PotisionY = 1.5f};

void hangGifts(DataTree& tree, Random& random) {
    // An IDTree outside the table makes at() throw, and a negative one does too, as the cast turns
    // it into a huge index.
    const GiftTable& table = giftTables.at(static_cast<size_t>(tree.IDTree));
    for (int n = 0; n < nearGiftCount + farGiftCount; ++n) {
        const Area& area = n < nearGiftCount ? table.near : farArea;
        const float x = random.range(area.left, area.right);
        const float y = random.range(area.bottom, area.top);
        const Prize prize = random.pick(table.prizes);
        // The id is the list's size before the gift is added. The first tree starts with
        // welcomeGift, so its rolled gifts get 1 to 7, while an empty list gets 0 to 6.
        tree.ListGift.push_back({static_cast<int>(tree.ListGift.size()), prize.type, prize.value, x, y});
    }
}

// Sees to it that there is a level to play. If one is already During, nothing changes. Otherwise
// the first level after the last Complete one is opened, so Complete, other, Complete, other,
// other opens the fourth. When the very last level is Complete, none is opened.
void openFrontier(DataLevelGame& levels) {
    LevelDataWord* frontier = nullptr;
    for (GroupData& group : levels.ListGroup) {
        for (LevelDataWord& level : group.ListLevel) {
            if (level.StatusLevel == StatusLevel::During) return;
            if (level.StatusLevel == StatusLevel::Complete)
                frontier = nullptr;
            else if (!frontier)
                frontier = &level;
        }
    }
    if (frontier) frontier->StatusLevel = StatusLevel::During;
}

// A counter that is already huge stays so, instead of wrapping round into debt.
void add(int& counter, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where two ints cannot overflow: 2147483647 plus 5 is clamped
    // back to 2147483647.
    counter = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{counter} + amount, Limits::min(), Limits::max()));
}

} // namespace

// CurrentMass must agree with the first tree that newTrees makes, so both take startingMasses[0].
UserData newPlayer() {
    return {.Gold = 200, .LevelTreee = 1, .CurrentMass = startingMasses[0], .CurrentLevelHienTai = 20};
}

DataQuest newQuests(const std::vector<QuestRoot>& rows, int dailyCount, Random& random) {
    DataQuest quests;
    std::vector<ItemQuest> pool;
    // A row whose isQuestMain is 0 goes to the main list, and any other value makes it a candidate
    // for the daily draw. drawDaily reads the flag the same way.
    for (const QuestRoot& row : rows)
        (row.isQuestMain == 0 ? quests.ListQuestMain : pool).push_back(DataController::toItemQuest(row));
    for (int n = 0; n < dailyCount && !pool.empty(); ++n) quests.ListQuestDaily.push_back(random.pick(pool));
    return quests;
}

std::vector<ItemQuest> drawDaily(const std::vector<QuestRoot>& rows, int count, Random& random) {
    std::vector<ItemQuest> pool;
    for (const QuestRoot& row : rows) {
        if (row.isQuestMain != 0) pool.push_back(DataController::toItemQuest(row));
    }
    random.shuffle(pool);
    // After the shuffle the front of the pool is a random choice in which no row comes up twice. A
    // pool no larger than count is kept whole, and a negative count gives an empty list.
    if (std::ssize(pool) > count) pool.resize(std::max(count, 0));
    return pool;
}

ListTree newTrees(Random& random) {
    ListTree trees;
    // Id, knowledge range, gifts, unlocked, mass for each level, knowledge for each level, starting mass.
    trees.ListDataTree = {
        {0, 0, 250, {welcomeGift}, true, 0.03f, 20, startingMasses[0]},
        {1, 200, 750, {}, false, 0.009f, 20, startingMasses[1]},
        {2, 750, 1500, {}, false, 0.01f, 20, startingMasses[2]},
        {3, 1500, 5000, {}, false, 0.009f, 0, startingMasses[3]},
    };
    for (DataTree& tree : trees.ListDataTree) hangGifts(tree, random);
    return trees;
}

// An id outside the player's trees gets the smallest of the limits, 0.009.
float deadTreeMass(int treeId) {
    const bool playersTree = treeId >= 0 && treeId < ListTree::treeCount;
    return playersTree ? deadTreeMasses.at(static_cast<size_t>(treeId)) : *std::ranges::min_element(deadTreeMasses);
}

// Lifts each tree's StartMAss, and the player's CurrentMass, to at least the starting mass of the
// tree concerned. For tree 0, 0.05 becomes 0.12 and 0.2 stays. The result tells the caller whether
// there is anything to save.
bool raiseStartingBudgets(ListTree& trees, UserData& player) {
    // The tree ids of a loaded record have been checked.
    const auto raise = [](float& budget, int treeId) {
        const float least = startingMasses.at(static_cast<size_t>(treeId));
        if (!(budget < least)) return false;
        budget = least;
        return true;
    };
    bool raised = false;
    // The |= runs raise for every tree, where || would stop at the first one raised.
    for (DataTree& tree : trees.ListDataTree) raised |= raise(tree.StartMAss, tree.IDTree);
    raised |= raise(player.CurrentMass, player.IDTreeee);
    return raised;
}

// The lists are cleared first, so ids start from 0 again and welcomeGift does not return after the
// first roll.
void rollGifts(ListTree& trees, Random& random) {
    for (DataTree& tree : trees.ListDataTree) {
        tree.ListGift.clear();
        hangGifts(tree, random);
    }
}

// The content decides which levels exist, and the stored record adds only status and active bonus
// words. Groups and levels are matched by position, not by IDLevel, so a reordering of the content
// would move progress to other levels. Levels new to the content keep their own status, and stored
// ones beyond its end are dropped.
void mergeLevels(DataLevelGame& content, const DataLevelGame& stored) {
    for (size_t g = 0; g < std::min(content.ListGroup.size(), stored.ListGroup.size()); ++g) {
        std::vector<LevelDataWord>& to = content.ListGroup[g].ListLevel;
        const std::vector<LevelDataWord>& from = stored.ListGroup[g].ListLevel;
        for (size_t l = 0; l < std::min(to.size(), from.size()); ++l) {
            to[l].StatusLevel = from[l].StatusLevel;
            to[l].ListWordBonusActive = from[l].ListWordBonusActive;
        }
    }
    // This has to follow the merge. If levels are added behind a player's last Complete one, no
    // level is During until the first of them is opened here.
    openFrontier(content);
}

// Counts in both lists, so one event can advance several quests. A collected quest no longer
// counts, while an uncollected one goes on counting without an upper goal here.
void countQuestEvent(DataQuest& quests, TypeQuest type) {
    if (type == TypeQuest::ComboGood) return;
    for (auto* list : {&quests.ListQuestDaily, &quests.ListQuestMain})
        for (ItemQuest& quest : *list)
            if (quest.typeQuest == type && !quest.isCollect) add(quest.CurrentQuest, 1);
}

void addReward(UserData& player, TypeGift type, int amount) {
    switch (type) {
    case Gold: add(player.Gold, amount); break;
    case HintRandom: add(player.CountHintRandom, amount); break;
    case HintPick: add(player.CountHintPick, amount); break;
    case HintGreat: add(player.CountHintGreat, amount); break;
    // The sale gifts extend a time held as a float, so the clamping in add does not apply to them.
    case SaleHintRandom: player.TimeSaleHintRandom += static_cast<float>(amount); break;
    case SaleHintPick: player.TimeSaleHintPick += static_cast<float>(amount); break;
    case SaleHintGreat: player.TimeSaleHintGreat += static_cast<float>(amount); break;
    }
}

// The first match in group order wins. IDPage counts from 1 and the returned page from 0, so a
// level at index 12 with IDPage 2 gives index 12 and page 1.
std::optional<LevelPlace> findLevel(const DataLevelGame& levels, int IDLevel) {
    for (int g = 0; const GroupData& group : levels.ListGroup) {
        const auto found = std::ranges::find(group.ListLevel, IDLevel, &LevelDataWord::IDLevel);
        if (found != group.ListLevel.end())
            return LevelPlace{g, static_cast<int>(found - group.ListLevel.begin()), found->IDPage - 1};
        ++g;
    }
    return std::nullopt;
}

// Looks for a During level from the last group backwards. If there is none, openFrontier has found
// nothing left to open, and the last Complete level of the last group is the newest.
std::optional<int> newestLevel(const DataLevelGame& levels) {
    for (const GroupData& group : std::views::reverse(levels.ListGroup)) {
        const auto during = std::ranges::find(group.ListLevel, StatusLevel::During, &LevelDataWord::StatusLevel);
        if (during != group.ListLevel.end()) return during->IDLevel;
    }
    // Without this check, back() below would be called on an empty list, which is undefined.
    if (levels.ListGroup.empty()) return std::nullopt;
    for (const LevelDataWord& level : std::views::reverse(levels.ListGroup.back().ListLevel)) {
        if (level.StatusLevel == StatusLevel::Complete) return level.IDLevel;
    }
    return std::nullopt;
}

} // namespace spellbough::progress
