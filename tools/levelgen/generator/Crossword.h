#pragma once

#include "engine/platform/Random.h"
#include "levelgen/generator/Level.h"

#include <array>
#include <optional>
#include <string_view>

namespace levelgen {

/// A grid under construction. It grows in any direction from its first word, takes each further word at the place
/// that keeps it most compact, and never lets letters meet in a run that is not one of its words.
class Crossword {
public:
    Crossword(std::string_view firstWord, bool isDown);

    /// Adds the word across at least one other. False when it fits nowhere.
    bool addCrossing(std::string_view word, spellbough::Random& random) { return add(word, false, random); }
    /// Adds the word clear of all others, even at its corners. False when it fits nowhere.
    bool addAlone(std::string_view word, spellbough::Random& random) { return add(word, true, random); }

    /// Lower is better: small, square and well knit.
    int sprawl() const { return sprawlOf(bounds, crossings); }
    std::vector<std::string> rows() const;

private:
    struct Place {
        int row, column;
        bool isDown;

        /// The cell `along` steps in the word's direction and `aside` steps across it.
        Place step(int along, int aside = 0) const {
            return {row + (isDown ? along : aside), column + (isDown ? aside : along), isDown};
        }
    };

    struct Bounds {
        int top, left, bottom, right;

        int width() const { return right - left + 1; }
        int height() const { return bottom - top + 1; }
        Bounds with(Place start, int length) const;
    };

    static int sprawlOf(Bounds bounds, int crossings);

    bool add(std::string_view word, bool isAlone, spellbough::Random& random);
    std::optional<int> crossingsAt(std::string_view word, Place start) const;
    bool isClearAround(Place start, int length) const;
    void write(std::string_view word, Place start);
    char at(Place place) const { return cells[place.row][place.column]; }

    /// The first word starts here, which leaves room for a full grid and a rim on every side.
    static constexpr int origin = Level::longestSide + 1;
    std::array<std::array<char, 2 * origin>, 2 * origin> cells{};
    Bounds bounds{origin, origin, origin, origin};
    int crossings = 0;
};

} // namespace levelgen
