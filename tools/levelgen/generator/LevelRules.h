#pragma once

#include "levelgen/generator/LevelPlan.h"
#include "levelgen/generator/Lexicon.h"

namespace levelgen {

/// A run of two or more cells, read across or down from its first cell.
struct Run {
    int row = 0, column = 0;
    bool isDown = false;
    int length = 0;

    int rowAt(int index) const { return row + (isDown ? index : 0); }
    int columnAt(int index) const { return column + (isDown ? 0 : index); }
};

/// Every run of two or more cells in rows of equal length: the rows' runs first, then the columns'.
std::vector<Run> runsOf(const std::vector<std::string>& rows);
std::string textOf(const Run& run, const std::vector<std::string>& rows);

/// Every run of two or more cells in rows of equal length, in no particular order.
Words answersOf(const std::vector<std::string>& rows);

/// What is wrong with a level, a sentence for each fault. It is judged from its texts alone, as the game will read
/// them, so nothing here trusts the way it was made.
std::vector<std::string> faultsOf(const Level& level, const LevelPlan& plan, const Lexicon& lexicon);

/// The same for a whole game with a plan for each level, which also must not use a set of letters twice.
std::vector<std::string> faultsOf(const std::vector<Level>& levels, const std::vector<LevelPlan>& plans,
                                  const Lexicon& lexicon);

} // namespace levelgen
