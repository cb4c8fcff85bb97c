#pragma once

#include "core/Records.h"

#include <string>
#include <string_view>
#include <vector>

namespace spellbough {

/// A level's crossword as plain letters, by row `i` and column `j`.
class LetterGrid {
public:
    static constexpr char gap = '-';

    LetterGrid() = default;
    /// A line for each row. The first row sets the width: later ones are padded with gaps or cut to it.
    explicit LetterGrid(std::string_view code);

    int rows() const { return static_cast<int>(lines.size()); }
    int columns() const { return lines.empty() ? 0 : static_cast<int>(lines.front().size()); }
    /// A gap for any place outside the grid.
    char at(int i, int j) const;
    bool hasLetter(int i, int j) const { return at(i, j) != gap; }

    // Whether the neighbour on that side holds a letter.
    bool checkUpkey(int i, int j) const { return hasLetter(i - 1, j); }
    bool checkDownkey(int i, int j) const { return hasLetter(i + 1, j); }
    bool checkLeftkey(int i, int j) const { return hasLetter(i, j - 1); }
    bool checkRightkey(int i, int j) const { return hasLetter(i, j + 1); }

    LetterGrid withoutEmptyRightColumns() const;

private:
    std::vector<std::string> lines;
};

/// The answers: every run of two or more letters, ordered by first cell, and down before across.
std::vector<Word> ToolSearchWordInArray(const LetterGrid& grid);
/// The answers through one cell, down before across.
std::vector<Word> answersThrough(const LetterGrid& grid, int i, int j);
/// The answers of three or more letters that touch no other, which makes them the hardest to guess.
std::vector<Word> challengeWords(const LetterGrid& grid);

bool passesThrough(const Word& word, int i, int j);
/// "A" to "Z", or "Null".
std::string nameOf(KeyWord letter);

} // namespace spellbough
