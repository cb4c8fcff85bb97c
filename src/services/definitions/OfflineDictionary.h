#pragma once

#include "services/definitions/WordNet.h"

#include <map>

namespace spellbough {

/// The definitions that come with the game: WordNet, mended by assets/definitions.json. That file has our own text
/// under "own" for the words that WordNet lacks or knows only in a misleading sense. Under "everyday" it picks out, by
/// a phrase from it, the sense to show first where WordNet's commonest is not the one a player thinks of.
class OfflineDictionary {
public:
    struct Entry {
        std::string source;
        std::string attribution;
        std::vector<Sense> senses;
    };

    /// Throws std::runtime_error when the data is missing or faulty.
    OfflineDictionary();

    /// For a word in lower case. It waits for the disk, and may be called on any thread.
    Entry lookUp(const std::string& word) const;

private:
    std::filesystem::path wordNetFolder;
    std::map<std::string, std::vector<Sense>> own;
    std::map<std::string, std::string> everyday;
};

} // namespace spellbough
