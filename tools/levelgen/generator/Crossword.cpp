#include "levelgen/generator/Crossword.h"

#include <algorithm>

namespace levelgen {
namespace {

// The longer side decides how large the cells are drawn, so it weighs most.
constexpr int costPerLongSideCell = 8;
constexpr int gainPerCrossing = 7;
/// Enough chance that repeated tries find different layouts.
constexpr int placeJitter = 12;

} // namespace

Crossword::Crossword(std::string_view firstWord, bool isDown) {
    write(firstWord, {origin, origin, isDown});
}

std::vector<std::string> Crossword::rows() const {
    std::vector<std::string> rows;
    for (int row = bounds.top; row <= bounds.bottom; ++row) {
        std::string& text = rows.emplace_back(&cells[row][bounds.left], bounds.width());
        std::ranges::replace(text, '\0', Level::noCell);
    }
    return rows;
}

Crossword::Bounds Crossword::Bounds::with(Place start, int length) const {
    const Place end = start.step(length - 1);
    return {std::min(top, start.row), std::min(left, start.column), std::max(bottom, end.row),
            std::max(right, end.column)};
}

int Crossword::sprawlOf(Bounds bounds, int crossings) {
    const int longSide = std::max(bounds.width(), bounds.height());
    return bounds.width() * bounds.height() + longSide * costPerLongSideCell - crossings * gainPerCrossing;
}

bool Crossword::add(std::string_view word, bool isAlone, spellbough::Random& random) {
    const int length = static_cast<int>(word.size());
    std::optional<Place> best;
    int bestCost = 0;
    auto consider = [&](Place start) {
        // A crossing word lies in a row or column that already holds letters.
        const bool meetsGrid = start.isDown ? start.column >= bounds.left && start.column <= bounds.right
                                            : start.row >= bounds.top && start.row <= bounds.bottom;
        if (!isAlone && !meetsGrid) return;
        const Bounds grown = bounds.with(start, length);
        if (grown.width() > Level::longestSide || grown.height() > Level::longestSide) return;
        const std::optional<int> crossed = crossingsAt(word, start);
        if (!crossed || !(isAlone ? isClearAround(start, length) : *crossed > 0)) return;
        const int cost = sprawlOf(grown, *crossed) + random.range(0, placeJitter);
        if (best && cost >= bestCost) return;
        best = start;
        bestCost = cost;
    };
    for (int row = bounds.bottom - Level::longestSide + 1; row < bounds.top + Level::longestSide; ++row)
        for (int column = bounds.right - Level::longestSide + 1; column < bounds.left + Level::longestSide; ++column)
            for (bool isDown : {false, true}) consider({row, column, isDown});
    if (best) write(word, *best);
    return best.has_value();
}

/// How many words this one would cross there, or nothing when it would clash with a letter or run along one.
std::optional<int> Crossword::crossingsAt(std::string_view word, Place start) const {
    const int length = static_cast<int>(word.size());
    if (at(start.step(-1)) || at(start.step(length))) return std::nullopt;
    int crossed = 0;
    for (int index = 0; index < length; ++index) {
        if (const char letter = at(start.step(index))) {
            // Two letters in a row belong to a word in the same direction, which this one would swallow.
            if (letter != word[index] || at(start.step(index + 1))) return std::nullopt;
            ++crossed;
        } else if (at(start.step(index, -1)) || at(start.step(index, 1))) {
            return std::nullopt;
        }
    }
    return crossed;
}

bool Crossword::isClearAround(Place start, int length) const {
    for (int along = -1; along <= length; ++along)
        for (int aside = -1; aside <= 1; ++aside)
            if (at(start.step(along, aside))) return false;
    return true;
}

void Crossword::write(std::string_view word, Place start) {
    const int length = static_cast<int>(word.size());
    for (int index = 0; index < length; ++index) {
        const Place place = start.step(index);
        if (at(place)) ++crossings;
        cells[place.row][place.column] = word[index];
    }
    bounds = bounds.with(start, length);
}

} // namespace levelgen
