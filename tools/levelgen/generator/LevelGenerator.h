#pragma once

#include "engine/platform/Random.h"
#include "levelgen/generator/LevelPlan.h"
#include "levelgen/generator/Lexicon.h"

#include <map>
#include <optional>

namespace levelgen {

/// Makes the levels one after another. For each it drafts many crosswords from a handful of wheels and keeps the
/// cheapest, where the cost is a sprawling grid, words met lately or often, and familiar words left out.
class LevelGenerator {
public:
    LevelGenerator(const Lexicon& lexicon, std::uint32_t seed);

    /// The next level. Throws std::runtime_error when the words cannot fill the plan.
    Level make(const LevelPlan& plan);
    /// Takes the next level as it was made before, so that later levels weigh its words as met.
    void keep(const Level& level, const LevelPlan& plan);
    /// Remakes the next level, which the word lists no longer allow, changing as little as they let it: first the
    /// words that are not allowed, in the same cells, then the grid around the same wheel, and only then the wheel.
    /// It repeats none of the `nearby` words, the answers of the levels around it.
    Level mend(const Level& old, const LevelPlan& plan, std::set<std::string> nearby);
    /// Keeps these letters for a level that keeps its wheel, so that no level mended before it takes them.
    void reserveWheel(const std::string& wheel) { usedWheels.insert(sortedLetters(wheel)); }

private:
    struct Wheel {
        std::string word;
        Words others; ///< The other familiar words that it spells.
    };

    struct Draft {
        std::vector<std::string> rows;
        Words answers; ///< The wheel word first.
        int cost = 0;
    };

    struct Use {
        int lastLevel = 0;
        int times = 0;
    };

    Level remake(const Level& old, const LevelPlan& plan);
    Level settle(const Draft& chosen, const LevelPlan& plan);
    Draft bestDraft(const LevelPlan& plan);
    std::optional<Draft> bestDraftOf(const std::vector<Wheel>& wheels, const LevelPlan& plan);
    std::optional<Draft> withWordsReplaced(const Level& old, const LevelPlan& plan) const;
    std::vector<Wheel> shortlist(const LevelPlan& plan);
    Wheel wheelOf(const std::string& word) const;
    std::optional<Draft> draft(const Wheel& wheel, const LevelPlan& plan);
    Words inOrderOfPreference(const Words& words, const LevelPlan& plan);
    int wordCost(const std::string& word, const LevelPlan& plan) const;

    const Lexicon& lexicon;
    spellbough::Random random;
    std::map<std::string, Use> uses;
    std::set<std::string> usedWheels; ///< As sorted letters.
    std::set<std::string> nearby;     ///< Words that the level being mended must not use.
};

} // namespace levelgen
