/*
 * Finds the words of a crossword from its letters alone. A place outside the grid reads as a gap,
 * so the neighbour checks and runFrom need no bounds of their own. The searches locate the top or
 * left end of a run and let runFrom collect it; challengeWords then narrows the full list.
 */
#include "board/LetterGrid.h"

#include "core/DataController.h"
#include "toolkit/FuncStr.h"

#include <algorithm>

namespace spellbough {

namespace {

constexpr std::size_t shortestChallenge = 3;

/// The letters from (i, j) on, in steps of (di, dj), up to the next gap.
Word runFrom(const LetterGrid& grid, int i, int j, int di, int dj) {
    Word run;
    for (; grid.hasLetter(i, j); i += di, j += dj) {
        const std::string letter(1, grid.at(i, j));
        run.word += letter;
        run.ListKey.push_back({DataController::ConverFromCharToKeyWord(letter), i, j});
    }
    return run;
}

// Needs at least two cells: the first two share a column only when the run goes down.
bool runsDown(const Word& answer) {
    return answer.ListKey[0].j == answer.ListKey[1].j;
}

// Only the sides are checked, because the run already ends at gaps. A word going down that crosses
// another has a letter to its left or right at the crossing.
bool standsAlone(const LetterGrid& grid, const Word& answer) {
    return std::ranges::none_of(answer.ListKey, [&](const KeyAndLocation& key) {
        return runsDown(answer) ? grid.checkLeftkey(key.i, key.j) || grid.checkRightkey(key.i, key.j)
                                : grid.checkUpkey(key.i, key.j) || grid.checkDownkey(key.i, key.j);
    });
}

} // namespace

LetterGrid::LetterGrid(std::string_view code) : lines(FuncStr::split(code, '\n')) {
    const std::size_t width = lines.front().size();
    for (std::string& line : lines) line.resize(width, gap);
}

char LetterGrid::at(int i, int j) const {
    return i >= 0 && i < rows() && j >= 0 && j < columns() ? lines[i][j] : gap;
}

LetterGrid LetterGrid::withoutEmptyRightColumns() const {
    std::size_t width = 0;
    for (const std::string& line : lines) {
        // A row of gaps alone adds nothing. Rows AB-- and A--- give a width of 2.
        if (const std::size_t last = line.find_last_not_of(gap); last != std::string::npos) {
            width = std::max(width, last + 1);
        }
    }
    LetterGrid narrowed = *this;
    for (std::string& line : narrowed.lines) line.resize(width);
    return narrowed;
}

std::vector<Word> ToolSearchWordInArray(const LetterGrid& grid) {
    std::vector<Word> answers;
    for (int i = 0; i < grid.rows(); ++i) {
        for (int j = 0; j < grid.columns(); ++j) {
            if (!grid.hasLetter(i, j)) continue;
            // A run is taken only at its first cell, so it is listed once. A corner cell can start
            // two: rows CAT, A-- and R-- give CAR, then CAT, both from (0, 0).
            if (!grid.checkUpkey(i, j) && grid.checkDownkey(i, j)) answers.push_back(runFrom(grid, i, j, 1, 0));
            if (!grid.checkLeftkey(i, j) && grid.checkRightkey(i, j)) answers.push_back(runFrom(grid, i, j, 0, 1));
        }
    }
    return answers;
}

std::vector<Word> answersThrough(const LetterGrid& grid, int i, int j) {
    int top = i;
    while (grid.checkUpkey(top, j)) --top;
    int left = j;
    while (grid.checkLeftkey(i, left)) --left;
    std::vector<Word> runs{runFrom(grid, top, j, 1, 0), runFrom(grid, i, left, 0, 1)};
    // Drops the single letter found where no word runs that way. If (i, j) is a gap, both runs are
    // empty or stop before it, so nothing is left.
    std::erase_if(runs, [&](const Word& run) { return run.ListKey.size() < 2 || !passesThrough(run, i, j); });
    return runs;
}

std::vector<Word> challengeWords(const LetterGrid& grid) {
    std::vector<Word> words = ToolSearchWordInArray(grid);
    std::erase_if(
        words, [&](const Word& word) { return word.ListKey.size() < shortestChallenge || !standsAlone(grid, word); });
    return words;
}

bool passesThrough(const Word& word, int i, int j) {
    return std::ranges::any_of(word.ListKey, [=](const KeyAndLocation& key) { return key.i == i && key.j == j; });
}

std::string nameOf(KeyWord letter) {
    // Relies on KeyWord numbering its letters in order from A as 0.
    return letter == KeyWord::Null ? "Null" : std::string(1, static_cast<char>('A' + static_cast<int>(letter)));
}

} // namespace spellbough
