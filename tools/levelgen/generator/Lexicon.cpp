/*
 * Reads word lists into two alphabetical vocabularies and finds the words in them that a set of
 * letters can spell. The constructor does the file reading; later queries scan vectors in memory.
 * Words are gathered in sets, which drop duplicates and sort, and index() keeps that order, so
 * query results are alphabetical too. The familiar words are kept a subset of the accepted ones,
 * so a word that a grid asks for can also be offered by a player.
 */
#include "levelgen/generator/Lexicon.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace levelgen {
namespace {

namespace fs = std::filesystem;
using WordSet = std::set<std::string>;

// SCOWL files its words by spelling and by "size": the smaller the size, the commoner the word.
constexpr std::array familiarSpellings{"english", "american"};
constexpr std::array familiarSizes{10, 20};
constexpr std::array acceptedSpellings{"english",   "american",  "british",           "british_z",
                                       "variant_1", "variant_2", "british_variant_1", "british_variant_2"};
constexpr std::array acceptedSizes{10, 20, 35, 40, 50, 55, 60, 70};

/// The wheel has no accents, so a player spells "café" as CAFE.
std::string withoutAccents(std::string word) {
    // A word with an accent that is not in this table, a capital one for instance, keeps bytes
    // outside a to z and is dropped later by fitsAWheel.
    static constexpr std::pair<std::string_view, std::string_view> plain[]{
        {"á", "a"}, {"à", "a"}, {"â", "a"}, {"ä", "a"}, {"å", "a"}, {"ç", "c"}, {"é", "e"}, {"è", "e"}, {"ê", "e"},
        {"í", "i"}, {"î", "i"}, {"ï", "i"}, {"ñ", "n"}, {"ó", "o"}, {"ô", "o"}, {"ö", "o"}, {"û", "u"}, {"ü", "u"}};
    // The search can start afresh after each replacement and still end, because the plain letter
    // put in never contains the accented one.
    for (auto [accented, letter] : plain)
        for (auto at = word.find(accented); at != std::string::npos; at = word.find(accented))
            word.replace(at, accented.size(), letter);
    return word;
}

// Accepts three to seven letters from a to z. The letter test is what passes over "Paris" for its
// capital and "cat's" for its apostrophe.
bool fitsAWheel(std::string_view word) {
    return word.size() >= Lexicon::shortestWord && word.size() <= Lexicon::longestWord &&
           std::ranges::all_of(word, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

/// Reads lower-case words set apart by white space; "#" starts a comment. Names and possessives are passed over.
WordSet readList(const fs::path& file) {
    std::ifstream in(file);
    // On some platforms a folder opens as a stream and would then read as an empty list, so the
    // kind of file is checked as well.
    if (!in || !fs::is_regular_file(file))
        throw std::runtime_error(fmt::format("cannot read the word list {}", file.string()));
    WordSet words;
    for (std::string line; std::getline(in, line);) {
        // Without a "#", find gives npos and substr keeps the whole line. Accents go before the
        // length is judged, since "café" is four letters but five bytes in UTF-8.
        std::istringstream pieces(withoutAccents(line.substr(0, line.find('#'))));
        for (std::string word; pieces >> word;) {
            if (!fitsAWheel(word)) continue;
            for (char& letter : word) letter = static_cast<char>(letter - 'a' + 'A');
            words.insert(word);
        }
    }
    return words;
}

// Joins the files of every spelling and size, named like english-words.10. Each pairing must
// exist, because readList throws for a missing file: the accepted lists need 8 times 8, or 64.
WordSet readScowl(const fs::path& folder, const auto& spellings, const auto& sizes) {
    WordSet words;
    for (const char* spelling : spellings)
        for (int size : sizes) words.merge(readList(folder / fmt::format("{}-words.{}", spelling, size)));
    return words;
}

/// A grid that wants CATS and takes CAT only as a bonus feels like a trick, so such forms are never answers.
bool isSForm(const std::string& word, const WordSet& stems) {
    // GLASS is spared by its double S. GAS is spared too, because the stems have at least three
    // letters and so cannot include GA.
    if (!word.ends_with('S') || word.ends_with("SS")) return false;
    auto without = [&](std::size_t count) { return word.substr(0, word.size() - count); };
    // The three tests find CATS from CAT, BOXES from BOX and BERRIES from BERRY.
    return stems.contains(without(1)) || (word.ends_with("ES") && stems.contains(without(2))) ||
           (word.ends_with("IES") && stems.contains(without(3) + 'Y'));
}

/// A finished level is listed under its wheel word, where PLANT looks better than PLANTED.
bool looksInflected(std::string_view word) {
    // Four letters or fewer are let through, which keeps KING and SHED, and the EED test keeps
    // SPEED. The check goes by the ending alone, so BRING is turned away along with PLANTING.
    return word.size() > 4 && ((word.ends_with("ED") && !word.ends_with("EED")) || word.ends_with("ING"));
}

// CAT sets bits 0, 2 and 19. A repeated letter sets the same bit again, so a mask can show that a
// letter is absent but not that there are enough of it.
std::uint32_t letterBits(std::string_view word) {
    std::uint32_t bits = 0;
    for (char letter : word)
        if (letter >= 'A' && letter <= 'Z') bits |= 1U << (letter - 'A');
    return bits;
}

} // namespace

Lexicon::Lexicon(const fs::path& scowlFolder, const fs::path& reviewedFolder) {
    // Removals come after additions, so a word in both also-accepted.txt and never-accepted.txt
    // ends up not accepted.
    WordSet all = readScowl(scowlFolder, acceptedSpellings, acceptedSizes);
    all.merge(readList(reviewedFolder / "also-accepted.txt"));
    for (const auto& word : readList(reviewedFolder / "never-accepted.txt")) all.erase(word);

    const WordSet struck = readList(reviewedFolder / "never-answers.txt");
    WordSet common = readScowl(scowlFolder, familiarSpellings, familiarSizes);
    // S forms are judged against the accepted words, not just the common ones, so a plural is left
    // out even when its singular is too rare to be an answer.
    std::erase_if(common,
                  [&](const auto& word) { return !all.contains(word) || struck.contains(word) || isSForm(word, all); });
    // These words join after the filter above, so this list can bring back an S form. It cannot
    // bring in a word that is not accepted or that never-answers.txt strikes; that stops the run.
    for (const auto& word : readList(reviewedFolder / "also-answers.txt")) {
        if (!all.contains(word) || struck.contains(word))
            throw std::runtime_error(fmt::format("also-answers.txt holds {}, which is unknown or struck", word));
        common.insert(word);
    }
    familiar = index(common);
    accepted = index(all);
}

Words Lexicon::wheelWords(std::size_t length) const {
    Words words;
    for (const Entry& entry : familiar)
        if (entry.word.size() == length && !looksInflected(entry.word)) words.push_back(entry.word);
    return words;
}

std::vector<Lexicon::Entry> Lexicon::index(const WordSet& words) {
    std::vector<Entry> entries;
    for (const auto& word : words) entries.push_back({word, letterBits(word)});
    return entries;
}

// The mask is a quick first test, and comparing sorted letters then counts repeats. For the wheel
// PLANET, APPLE passes the mask, but AELPP is not contained in AELNPT because the second P has no
// tile. The wheel must be in capitals, as lower-case letters set no bits and nothing would match.
Words Lexicon::spelledBy(std::string_view wheel, const std::vector<Entry>& entries) {
    const std::uint32_t missing = ~letterBits(wheel);
    const std::string tiles = sortedLetters(wheel);
    Words words;
    for (const Entry& entry : entries)
        if ((entry.letters & missing) == 0 && std::ranges::includes(tiles, sortedLetters(entry.word)))
            words.push_back(entry.word);
    return words;
}

std::string sortedLetters(std::string_view word) {
    std::string letters(word);
    std::ranges::sort(letters);
    return letters;
}

} // namespace levelgen
