#include "services/definitions/WordNet.h"

#include "services/definitions/SortedTextFile.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <sstream>

// The files' layout is described in the manual pages wndb(5) and cntlist(5).
namespace spellbough {
namespace {

namespace fs = std::filesystem;

struct Ending {
    std::string_view inflected, base;
};

struct WordClass {
    const char* name;
    std::string fileName;
    /// The digits that stand for this class in a sense key.
    std::string_view keyDigits;
    /// The regular inflections. The irregular ones are listed in a file.
    std::vector<Ending> endings;
};

const std::array<WordClass, 4> wordClasses{{
    {"noun",
     "noun",
     "1",
     {{"s", ""},
      {"ses", "s"},
      {"xes", "x"},
      {"zes", "z"},
      {"ches", "ch"},
      {"shes", "sh"},
      {"oes", "o"},
      {"ies", "y"},
      {"men", "man"}}},
    {"verb", "verb", "2", {{"s", ""}, {"ies", "y"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}}},
    {"adjective", "adj", "35", {{"er", "e"}, {"er", ""}, {"est", "e"}, {"est", ""}}},
    {"adverb", "adv", "4", {}},
}};

/// The usage domains that mark a sense as unfit, each by its first word, and how an unmarked one gives itself away.
constexpr std::string_view rudeDomains[] = {"disparagement", "ethnic_slur", "obscenity"};
constexpr std::string_view rudePhrases[] = {"offensive term",
                                            "offensive name",
                                            "derogatory term",
                                            "disparaging term",
                                            "pejorative term",
                                            "obscene term",
                                            "vulgar term",
                                            "vulgar slang",
                                            "vulgar expression",
                                            "(ethnic slur)",
                                            "slang term for a woman",
                                            "have sexual intercourse",
                                            "in sexual intercourse",
                                            "stimulation of the genital",
                                            "that is ejaculated"};

/// How often a word must have been met in its own right to come before the word that it is also a form of: ROSE is
/// first of all a flower, while WON is first of all not a currency.
constexpr int usesOfItsOwn = 3;

/// A word in one class, with the places of its senses in that class's data file.
struct Headword {
    const WordClass* wordClass;
    std::string lemma;
    std::vector<std::streamoff> offsets;
    /// How often it was met in the texts that WordNet's makers counted.
    int uses = 0;
};

std::vector<std::string> fieldsOf(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), {}};
}

/// One line of a data file: a meaning, and the words that share it.
struct Synset {
    struct Usage {
        std::streamoff domain;
        /// Which of the words it is said of, counted from 1; 0 for all.
        std::size_t word;
    };

    explicit Synset(const std::string& line) {
        const std::size_t bar = line.find('|');
        const auto fields = fieldsOf(line.substr(0, bar));
        const std::size_t wordCount = std::stoul(fields.at(3), nullptr, 16);
        // An adjective may end in a note on its place in a sentence, such as "(p)".
        for (std::size_t i = 4; words.size() < wordCount; i += 2)
            words.push_back(fields.at(i).substr(0, fields.at(i).find('(')));
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i] != ";u") continue;
            usages.push_back({std::stol(fields.at(i + 1)), std::stoul(fields.at(i + 3).substr(0, 2), nullptr, 16)});
        }

        // Examples follow the definition, in double quotes.
        gloss = line.substr(bar + 2);
        for (const char* start : {"; \"", ";\"", ": \"", ", \""}) gloss = gloss.substr(0, gloss.find(start));
        gloss.erase(gloss.find_last_not_of(" ;:") + 1);
        std::ranges::replace(gloss, '`', '\'');
    }

    std::vector<std::string> words;
    std::vector<Usage> usages;
    std::string gloss;
};

bool isRude(const fs::path& folder, const Synset& synset, const std::string& lemma) {
    const auto says = [&](std::string_view phrase) { return synset.gloss.find(phrase) != std::string::npos; };
    const auto marksIt = [&](const Synset::Usage& usage) {
        // A name is spelt with capitals, so it cannot be told apart from its fellows and shares their marks.
        const bool ofAnother = usage.word != 0 && synset.words.at(usage.word - 1) != lemma;
        if (ofAnother && std::ranges::count(synset.words, lemma) > 0) return false;
        const Synset domain(SortedTextFile(folder / "data.noun").lineAt(usage.domain));
        return std::ranges::count(rudeDomains, domain.words.at(0)) > 0;
    };
    return std::ranges::any_of(rudePhrases, says) || std::ranges::any_of(synset.usages, marksIt);
}

int usesOf(const fs::path& folder, const WordClass& wordClass, const std::string& lemma) {
    int uses = 0;
    for (const std::string& line : SortedTextFile(folder / "cntlist.rev").linesStartingWith(lemma + '%')) {
        if (wordClass.keyDigits.find(line.at(lemma.size() + 1)) != std::string_view::npos)
            uses += std::stoi(fieldsOf(line).back());
    }
    return uses;
}

/// Adds the lemma to `found` if the class has it, and tells whether it did.
bool collect(const fs::path& folder, const WordClass& wordClass, const std::string& lemma,
             std::vector<Headword>& found) {
    const auto lines = SortedTextFile(folder / ("index." + wordClass.fileName)).linesStartingWith(lemma + ' ');
    if (lemma.empty() || lines.empty()) return false;
    const auto fields = fieldsOf(lines.front());
    Headword headword{&wordClass, lemma, {}, usesOf(folder, wordClass, lemma)};
    for (std::size_t i = fields.size() - std::stoul(fields.at(2)); i < fields.size(); ++i)
        headword.offsets.push_back(std::stol(fields[i]));
    found.push_back(std::move(headword));
    return true;
}

/// Adds the words of one class that `word` is a form of.
void collectBases(const fs::path& folder, const WordClass& wordClass, const std::string& word, bool isHeadword,
                  std::vector<Headword>& found) {
    // A word that only looks inflected, such as SEED, is listed as its own base.
    const auto irregular = SortedTextFile(folder / (wordClass.fileName + ".exc")).linesStartingWith(word + ' ');
    for (const std::string& line : irregular) {
        for (const std::string& base : fieldsOf(line))
            if (base != word) collect(folder, wordClass, base, found);
    }
    if (!irregular.empty() || word.ends_with("ss")) return;
    for (const auto& [inflected, base] : wordClass.endings) {
        // An OWNER is not more own, nor is a FOREST most fore.
        if (!word.ends_with(inflected) || (isHeadword && wordClass.fileName == "adj")) continue;
        const std::string lemma = word.substr(0, word.size() - inflected.size()).append(base);
        if (lemma.size() > 1 && collect(folder, wordClass, lemma, found)) return;
    }
}

std::vector<Headword> headwordsOf(const fs::path& folder, const std::string& word) {
    std::vector<Headword> found;
    for (const WordClass& wordClass : wordClasses) collect(folder, wordClass, word, found);
    const bool isHeadword = !found.empty();
    for (const WordClass& wordClass : wordClasses) collectBases(folder, wordClass, word, isHeadword, found);
    std::ranges::stable_sort(found, std::greater{}, [&](const Headword& headword) {
        return std::pair(headword.lemma == word && headword.uses >= usesOfItsOwn, headword.uses);
    });
    return found;
}

} // namespace

std::vector<Sense> lookUpInWordNet(const fs::path& folder, const std::string& word) {
    std::vector<Sense> senses, names;
    if (word.find(' ') != std::string::npos) return senses;
    for (const Headword& headword : headwordsOf(folder, word)) {
        SortedTextFile data(folder / ("data." + headword.wordClass->fileName));
        for (const std::streamoff offset : headword.offsets) {
            const Synset synset(data.lineAt(offset));
            if (isRude(folder, synset, headword.lemma)) continue;
            const bool isName = std::ranges::count(synset.words, headword.lemma) == 0;
            const std::string lead = headword.lemma == word ? "" : headword.lemma + ": ";
            (isName ? names : senses).push_back({headword.wordClass->name, lead + synset.gloss});
        }
    }
    return senses.empty() ? names : senses;
}

} // namespace spellbough
