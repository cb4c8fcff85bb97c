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

    Draft bestDraft(const LevelPlan& plan);
    std::vector<Wheel> shortlist(const LevelPlan& plan);
    Wheel wheelOf(const std::string& word) const;
    std::optional<Draft> draft(const Wheel& wheel, const LevelPlan& plan);
    Words inOrderOfPreference(const Words& words, const LevelPlan& plan);
    int wordCost(const std::string& word, const LevelPlan& plan) const;

    const Lexicon& lexicon;
    spellbough::Random random;
    std::map<std::string, Use> uses;
    std::set<std::string> usedWheels; ///< As sorted letters.
};

} // namespace levelgen
