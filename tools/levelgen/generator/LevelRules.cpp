/*
 * Reads the answers out of a finished grid and reports the rules that a level breaks, as texts.
 * The base is runsOf, which finds the stretches of letters across and down, and the words and the
 * sizes of islands are all derived from it. For one level, faultsOf first makes sure that the grid
 * is a rectangle, because the checks after it index rows and columns without further tests. The
 * overload for the whole game adds the level's id to each text and compares the wheels with each
 * other.
 */
#include "levelgen/generator/LevelRules.h"

#include <fmt/core.h>

#include <algorithm>

namespace levelgen {
namespace {

using Rows = std::vector<std::string>;
using Faults = std::vector<std::string>;

// Turns the grid on its side, so that columns can be read like rows: ACT, -A-, -T- becomes A--,
// CAT, T--. No row may be longer than the first, which sets the number of columns.
Rows columnsOf(const Rows& rows) {
    Rows columns(rows.empty() ? 0 : rows.front().size());
    for (const auto& row : rows)
        for (std::size_t column = 0; column < row.size(); ++column) columns[column] += row[column];
    return columns;
}

// An empty line counts as blank too.
bool isBlank(const std::string& line) {
    return line.find_first_not_of(Level::noCell) == std::string::npos;
}

/// Moves the cell, and every cell joined to it, from `rows` to `island`.
void lift(Rows& rows, Rows& island, int row, int column) {
    if (row < 0 || row >= std::ssize(rows) || column < 0 || column >= std::ssize(rows[row])) return;
    if (rows[row][column] == Level::noCell) return;
    // The island starts out empty, so the swap also clears the cell in `rows`. That stops the
    // recursion from coming back to it.
    std::swap(rows[row][column], island[row][column]);
    for (int step : {-1, 1}) {
        lift(rows, island, row + step, column);
        lift(rows, island, row, column + step);
    }
}

/// The number of answers in each patch of joined cells, smallest first.
std::vector<std::size_t> islandSizes(Rows rows) {
    // `rows` is a copy, since the loop empties it. One row can touch several islands, so it is
    // searched until it is blank, and each pass lifts at least one cell.
    std::vector<std::size_t> sizes;
    for (int row = 0; row < std::ssize(rows); ++row)
        while (!isBlank(rows[row])) {
            // As large as the whole grid, so that the cells keep their places and answersOf sees
            // this patch alone.
            Rows island(rows.size(), std::string(rows[row].size(), Level::noCell));
            lift(rows, island, row, static_cast<int>(rows[row].find_first_not_of(Level::noCell)));
            sizes.push_back(answersOf(island).size());
        }
    std::ranges::sort(sizes);
    return sizes;
}

bool isRectangle(const Rows& rows) {
    return !rows.empty() && std::ranges::all_of(rows, [&](const auto& row) {
        return !row.empty() && row.size() == rows.front().size();
    });
}

void checkShape(const Rows& rows, const LevelPlan& plan, Faults& faults) {
    const Rows columns = columnsOf(rows);
    if (std::max(std::ssize(rows), std::ssize(columns)) > Level::longestSide) faults.push_back("the grid is too large");
    // Taking the first and last lines relies on the rectangle test in faultsOf, which rules out a
    // grid without rows or columns.
    if (isBlank(rows.front()) || isBlank(rows.back()) || isBlank(columns.front()) || isBlank(columns.back()))
        faults.push_back("the grid has an empty border");

    const auto islands = islandSizes(rows);
    // The sizes are sorted, so the lone word comes first: a good grid of 8 answers gives 1 and 7.
    // A stray single letter gives an island of 0 answers and fails. The count is tested first,
    // which keeps the indexes in range.
    if (plan.hasLoneWord && (islands.size() != 2 || islands[0] != 1 || islands[1] < 2))
        faults.push_back("the grid is not one crossword and one lone word");
    if (!plan.hasLoneWord && islands.size() != 1) faults.push_back("the grid is not connected");
}

void checkWords(const Level& level, const LevelPlan& plan, const Lexicon& lexicon, Faults& faults) {
    const Words answers = answersOf(level.rows);
    const Words familiar = lexicon.familiarFrom(level.wheel);
    if (std::ssize(level.wheel) != plan.wheelSize)
        faults.push_back(fmt::format("the wheel should have {} letters", plan.wheelSize));
    if (std::ssize(answers) != plan.answers) faults.push_back(fmt::format("there should be {} answers", plan.answers));
    if (std::ranges::count(answers, level.wheel) == 0) faults.push_back("the wheel word is not an answer");
    // The set reports a word that comes twice only once.
    for (const auto& answer : std::set(answers.begin(), answers.end())) {
        if (!std::ranges::binary_search(familiar, answer))
            faults.push_back(answer + " is not a familiar word that the wheel spells");
        if (std::ranges::count(answers, answer) > 1) faults.push_back(answer + " comes twice");
        // Looking for the longer word is enough, because each pair is met from its shorter one:
        // CAT finds CATS.
        if (std::ranges::count(answers, answer + 'S') > 0) faults.push_back(answer + " also comes with an S");
    }
    // The order has to match as well, not just the words.
    if (level.accepted != lexicon.acceptedFrom(level.wheel))
        faults.push_back("the accepted words are not those that the wheel spells");
}

} // namespace

std::vector<Run> runsOf(const Rows& rows) {
    std::vector<Run> runs;
    const Rows columns = columnsOf(rows);
    // All runs across come before all runs down. In `columns` the line is the grid's column and
    // the position in it is the row, hence the swapped values below.
    for (bool isDown : {false, true}) {
        const Rows& lines = isDown ? columns : rows;
        for (int line = 0; line < std::ssize(lines); ++line)
            for (int start = 0; start < std::ssize(lines[line]);) {
                // The stretch goes from `start` up to but not including `end`. In A-CAT the first
                // is one letter long and is dropped, and the second gives a run of 3 from column
                // 2.
                int end = start;
                while (end < std::ssize(lines[line]) && lines[line][end] != Level::noCell) ++end;
                // A single letter is no answer: it is usually a cell of a word that runs the other
                // way.
                if (end - start > 1)
                    runs.push_back(isDown ? Run{start, line, true, end - start} : Run{line, start, false, end - start});
                // `end` is an empty cell or the end of the line, so it can be skipped.
                start = end + 1;
            }
    }
    return runs;
}

std::string textOf(const Run& run, const Rows& rows) {
    std::string text;
    for (int index = 0; index < run.length; ++index) text += rows[run.rowAt(index)][run.columnAt(index)];
    return text;
}

Words answersOf(const Rows& rows) {
    Words answers;
    for (const Run& run : runsOf(rows)) answers.push_back(textOf(run, rows));
    return answers;
}

Faults faultsOf(const Level& level, const LevelPlan& plan, const Lexicon& lexicon) {
    if (!isRectangle(level.rows)) return {"the rows are empty or differ in length"};
    Faults faults;
    checkShape(level.rows, plan, faults);
    checkWords(level, plan, lexicon, faults);
    return faults;
}

Faults faultsOf(const std::vector<Level>& levels, const std::vector<LevelPlan>& plans, const Lexicon& lexicon) {
    // Levels and plans are paired by index below, so a difference in number ends the check here.
    if (levels.size() != plans.size()) return {fmt::format("there should be {} levels", plans.size())};
    Faults faults;
    std::set<std::string> wheels;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        Faults found = faultsOf(levels[index], plans[index], lexicon);
        // The letters are compared in sorted order, so CAT and ACT count as the same wheel. The
        // later level gets the fault.
        if (!wheels.insert(sortedLetters(levels[index].wheel)).second)
            found.push_back("an earlier wheel has the same letters");
        for (const auto& fault : found) faults.push_back(fmt::format("level {}: {}", plans[index].id, fault));
    }
    return faults;
}

} // namespace levelgen
