/*
 * Builds levels by laying many random crosswords and keeping the cheapest. A new level goes
 * through shortlist, bestDraftOf and draft, while a mended one first tries new words in its old
 * cells and falls back on drafting. Kept, made and mended levels all end in settle, which records
 * their answers and wheel letters. Those records raise the cost of words and rule out wheels for
 * later levels, so levels must come in rising order of id. In a chosen draft the first answer is
 * the wheel word, and settle relies on that.
 */
#include "levelgen/generator/LevelGenerator.h"

#include "levelgen/generator/Crossword.h"
#include "levelgen/generator/LevelRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace levelgen {
namespace {

constexpr std::size_t wheelsPerLevel = 24;
// Shared among the wheels in turn: a full shortlist of 24 gives each wheel 30 drafts, and a single
// wheel gets all 720.
constexpr int draftsPerLevel = 720;

// Costs, on the scale of Crossword::sprawl.
constexpr int costOfRepeat = 400; ///< Divided by the number of levels since the word was last an answer.
constexpr int costPerEarlierUse = 2;
constexpr int costOfShortestWord = 8;
constexpr int costPerWordLeftOut = 1;
/// Such wheels spell few words, so they would otherwise win too often, and they leave few bonus words to find.
constexpr int costPerDoubledTile = 14;
// Random extra used only to order the words, so that drafts from one wheel differ. It does not
// count in the cost of the draft.
constexpr int wordJitter = 16;

/// No crossing gives a letter of the lone word away, so it is kept short.
constexpr std::size_t longestLoneWord = 5;

// Holds in either order: CAT and CATS differ by an S, while CAT and CAT do not. LevelRules reports
// such a pair as a fault.
bool differByAnS(const std::string& one, const std::string& other) {
    return one == other + 'S' || other == one + 'S';
}

// Counts the tiles beyond the first of each letter. TEETH has five tiles and three different
// letters, which gives 2 and costs 28.
int doubledTiles(const std::string& wheel) {
    return static_cast<int>(wheel.size() - std::set(wheel.begin(), wheel.end()).size());
}

/// Moves to `answers` the first of `waiting` that `place` finds room for.
bool placeOne(Words& waiting, Words& answers, auto place) {
    // `place` writes the word into the grid when it succeeds, so the test for an S has to come
    // before it. The search stops at the first success, and the words refused stay in `waiting`
    // for another try once the grid has grown.
    const auto placed = std::ranges::find_if(waiting, [&](const std::string& word) {
        return std::ranges::none_of(answers, [&](const auto& answer) { return differByAnS(word, answer); }) &&
               place(word);
    });
    if (placed == waiting.end()) return false;
    // Copied before the erase, which makes `placed` invalid.
    answers.push_back(*placed);
    waiting.erase(placed);
    return true;
}

} // namespace

// The lexicon is held by reference and must outlive the generator.
LevelGenerator::LevelGenerator(const Lexicon& lexicon, std::uint32_t seed) : lexicon(lexicon), random(seed) {}

// The fixed grid goes through settle like any other, so its two words and its letters count as
// used.
Level LevelGenerator::make(const LevelPlan& plan) {
    // The tutorial marks cells of the first level by their position.
    return settle(plan.id == 1 ? Draft{{"ACT", "-A-", "-T-"}, {"CAT", "ACT"}} : bestDraft(plan), plan);
}

void LevelGenerator::keep(const Level& level, const LevelPlan& plan) {
    Words answers = answersOf(level.rows);
    // The answers come in grid order, so the wheel word is taken out and put back at the front,
    // where settle looks for it.
    std::erase(answers, level.wheel);
    answers.insert(answers.begin(), level.wheel);
    settle({level.rows, std::move(answers)}, plan);
}

Level LevelGenerator::mend(const Level& old, const LevelPlan& plan, std::set<std::string> nearbyWords) {
    nearby = std::move(nearbyWords);
    Level mended = remake(old, plan);
    nearby.clear();
    return mended;
}

Level LevelGenerator::remake(const Level& old, const LevelPlan& plan) {
    // The letters were reserved for this level. They are released because it may end with another
    // wheel, and settle records whichever it gets.
    usedWheels.erase(sortedLetters(old.wheel));
    if (std::optional<Draft> mended = withWordsReplaced(old, plan)) return settle(*mended, plan);

    // The wheel's own word first, then the other words that use all its letters.
    Words sameLetters = lexicon.familiarFrom(old.wheel);
    std::erase_if(sameLetters,
                  [&](const auto& word) { return word.size() != old.wheel.size() || nearby.contains(word); });
    // When the old wheel word is no longer in the list, nothing moves and the other words are
    // tried in the lexicon's order.
    std::ranges::stable_partition(sameLetters, [&](const auto& word) { return word == old.wheel; });
    for (const auto& word : sameLetters) {
        if (std::optional<Draft> mended = bestDraftOf({wheelOf(word)}, plan)) return settle(*mended, plan);
    }
    return settle(bestDraft(plan), plan);
}

Level LevelGenerator::settle(const Draft& chosen, const LevelPlan& plan) {
    // Runs once for each level, after its draft is chosen. Recording the words any earlier would
    // make wordCost divide by a distance of zero.
    for (const auto& answer : chosen.answers) {
        Use& use = uses[answer];
        use.lastLevel = plan.id;
        ++use.times;
    }
    const std::string& wheel = chosen.answers.front();
    usedWheels.insert(sortedLetters(wheel));
    return {wheel, chosen.rows, lexicon.acceptedFrom(wheel)};
}

LevelGenerator::Draft LevelGenerator::bestDraft(const LevelPlan& plan) {
    std::optional<Draft> best = bestDraftOf(shortlist(plan), plan);
    if (!best)
        throw std::runtime_error(fmt::format("level {}: found no wheel of {} letters that makes a grid of {} answers",
                                             plan.id, plan.wheelSize, plan.answers));
    return *best;
}

std::optional<LevelGenerator::Draft> LevelGenerator::bestDraftOf(const std::vector<Wheel>& wheels,
                                                                 const LevelPlan& plan) {
    std::optional<Draft> best;
    // Goes round the wheels, so with 24 of them attempt 24 is back at the first. The test for an
    // empty list also guards the remainder against zero. On equal cost the earlier draft stays.
    for (int attempt = 0; attempt < draftsPerLevel && !wheels.empty(); ++attempt) {
        std::optional<Draft> next = draft(wheels[attempt % wheels.size()], plan);
        if (next && (!best || next->cost < best->cost)) best = std::move(next);
    }
    return best;
}

/// The same grid with each answer that is not allowed replaced by an allowed one that fits its cells, where the
/// letters that it shares with crossing answers stay.
std::optional<LevelGenerator::Draft> LevelGenerator::withWordsReplaced(const Level& old, const LevelPlan& plan) const {
    const Words familiar = lexicon.familiarFrom(old.wheel);
    std::vector<std::string> rows = old.rows;
    // Worked out once, which is enough: replacements go only into cells that hold letters, so the
    // runs never change.
    const std::vector<Run> runs = runsOf(rows);
    // How many runs pass through each cell. A count of 2 marks a crossing, whose letter belongs to
    // another answer too.
    std::map<std::pair<int, int>, int> runsThrough;
    for (const Run& run : runs)
        for (int index = 0; index < run.length; ++index) ++runsThrough[{run.rowAt(index), run.columnAt(index)}];

    Words answers;
    for (const Run& run : runs) answers.push_back(textOf(run, rows));
    for (std::size_t k = 0; k < runs.size(); ++k) {
        // The search needs `familiar` to be sorted.
        if (std::ranges::binary_search(familiar, answers[k])) continue;
        const Run& run = runs[k];
        auto fits = [&](const std::string& word) {
            if (std::ssize(word) != run.length || std::ranges::count(answers, word) > 0 || nearby.contains(word))
                return false;
            // The struck word is still among the answers but blocks nothing: a word that differs
            // from it by an S has another length and would not fit the cells.
            if (std::ranges::any_of(answers, [&](const auto& answer) { return differByAnS(word, answer); }))
                return false;
            for (int index = 0; index < run.length; ++index)
                if (runsThrough[{run.rowAt(index), run.columnAt(index)}] > 1 &&
                    rows[run.rowAt(index)][run.columnAt(index)] != word[index])
                    return false;
            return true;
        };
        const std::string* best = nullptr;
        for (const auto& word : familiar)
            if (fits(word) && (!best || wordCost(word, plan) < wordCost(*best, plan))) best = &word;
        if (!best) return std::nullopt;
        // Rows and answers are both updated at once, so that the next struck word is compared with
        // the words now in the grid and does not repeat this one.
        for (int index = 0; index < run.length; ++index) rows[run.rowAt(index)][run.columnAt(index)] = (*best)[index];
        answers[k] = *best;
    }

    // A wheel word that was struck gives way to an answer with the same letters.
    auto wheel = std::ranges::find(answers, old.wheel);
    if (wheel == answers.end())
        wheel = std::ranges::find_if(answers, [&](const auto& answer) { return answer.size() == old.wheel.size(); });
    if (wheel == answers.end()) return std::nullopt;
    // From here on the answers no longer match `runs` by index.
    std::iter_swap(answers.begin(), wheel);
    const Level mended{answers.front(), rows, lexicon.acceptedFrom(answers.front())};
    // Only single words were tested so far. This also catches what a swap of words cannot mend,
    // such as a plan that asks for another number of answers.
    if (!faultsOf(mended, plan, lexicon).empty()) return std::nullopt;
    return Draft{rows, std::move(answers)};
}

std::vector<LevelGenerator::Wheel> LevelGenerator::shortlist(const LevelPlan& plan) {
    // A wheel picked by hand skips the tests below, even the one for used letters.
    if (!plan.wheel.empty()) return {wheelOf(std::string(plan.wheel))};
    Words words = lexicon.wheelWords(plan.wheelSize);
    random.shuffle(words);
    std::vector<Wheel> wheels;
    for (const auto& word : words) {
        if (usedWheels.contains(sortedLetters(word)) || nearby.contains(word)) continue;
        Wheel wheel = wheelOf(word);
        // The wheel word is an answer too, so a plan of 8 answers needs 7 others. Having enough
        // words does not mean that they fit, and draft may still fail.
        if (std::ssize(wheel.others) + 1 >= plan.answers) wheels.push_back(std::move(wheel));
        if (wheels.size() == wheelsPerLevel) break;
    }
    return wheels;
}

LevelGenerator::Wheel LevelGenerator::wheelOf(const std::string& word) const {
    Wheel wheel{word, lexicon.familiarFrom(word)};
    // The wheel word opens the grid, so it must not wait to be placed a second time.
    std::erase(wheel.others, word);
    return wheel;
}

std::optional<LevelGenerator::Draft> LevelGenerator::draft(const Wheel& wheel, const LevelPlan& plan) {
    Crossword grid(wheel.word, random.range(0, 2) == 0);
    Words answers{wheel.word};
    Words waiting = inOrderOfPreference(wheel.others, plan);
    std::erase_if(waiting, [&](const std::string& word) { return nearby.contains(word); });
    auto crossing = [&](const std::string& word) { return grid.addCrossing(word, random); };
    auto alone = [&](const std::string& word) { return word.size() <= longestLoneWord && grid.addAlone(word, random); };

    // Leaves one answer open for the lone word: a plan of 8 lays 7 joined words, the wheel word
    // included. A draft that gets stuck is given up.
    while (std::ssize(answers) < plan.answers - (plan.hasLoneWord ? 1 : 0))
        if (!placeOne(waiting, answers, crossing)) return std::nullopt;
    // Comes last, when the crossword that it must keep clear of is complete.
    if (plan.hasLoneWord && !placeOne(waiting, answers, alone)) return std::nullopt;

    // `waiting` now holds just the words that were left out.
    int cost = grid.sprawl() + static_cast<int>(waiting.size()) * costPerWordLeftOut;
    cost += doubledTiles(wheel.word) * costPerDoubledTile;
    for (const auto& answer : answers) cost += wordCost(answer, plan);
    return Draft{grid.rows(), std::move(answers), cost};
}

Words LevelGenerator::inOrderOfPreference(const Words& words, const LevelPlan& plan) {
    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& word : words) ranked.emplace_back(wordCost(word, plan) + random.range(0, wordJitter), word);
    // Pairs compare by cost and then by word, so equal costs still give a fixed order.
    std::ranges::sort(ranked);
    Words ordered;
    for (auto& [cost, word] : ranked) ordered.push_back(std::move(word));
    return ordered;
}

// The plan must lie after the word's last level, or the division fails. A word used three times,
// last 8 levels ago, costs 400 / 8 + 3 * 2 = 56, and one used once, on the level before, costs
// 402. The shortest words cost 8 more.
int LevelGenerator::wordCost(const std::string& word, const LevelPlan& plan) const {
    int cost = word.size() == Lexicon::shortestWord ? costOfShortestWord : 0;
    if (const auto use = uses.find(word); use != uses.end())
        cost += costOfRepeat / (plan.id - use->second.lastLevel) + use->second.times * costPerEarlierUse;
    return cost;
}

} // namespace levelgen
