#pragma once

#include "levelgen/generator/Level.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string_view>

namespace levelgen {

/// The words that levels are made of, in capitals. There are two vocabularies: the few familiar words that a grid
/// may ask for, and the many that a player may offer. Both are SCOWL's lists as amended by our reviewed ones.
class Lexicon {
public:
    static constexpr std::size_t shortestWord = 3;
    static constexpr std::size_t longestWord = 7;

    /// Throws std::runtime_error, naming the file, when a list is missing or the reviewed lists contradict each other.
    Lexicon(const std::filesystem::path& scowlFolder, const std::filesystem::path& reviewedFolder);

    /// The familiar words of this length that may name a level, in alphabetical order.
    Words wheelWords(std::size_t length) const;
    /// The familiar words that the wheel can spell, in alphabetical order.
    Words familiarFrom(std::string_view wheel) const { return spelledBy(wheel, familiar); }
    /// Every acceptable word that the wheel can spell, in alphabetical order.
    Words acceptedFrom(std::string_view wheel) const { return spelledBy(wheel, accepted); }

private:
    struct Entry {
        std::string word;
        std::uint32_t letters; ///< One bit for each letter used, which rules out most words at a glance.
    };

    static std::vector<Entry> index(const std::set<std::string>& words);
    static Words spelledBy(std::string_view wheel, const std::vector<Entry>& entries);

    std::vector<Entry> familiar;
    std::vector<Entry> accepted;
};

/// The letters in alphabetical order: the same for two wheels that differ only in their order.
std::string sortedLetters(std::string_view word);

} // namespace levelgen
