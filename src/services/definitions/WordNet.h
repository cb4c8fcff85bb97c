#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace spellbough {

struct Sense {
    std::string partOfSpeech;
    std::string text;
};

/// The senses that the WordNet database in `folder` has for a word in lower case and for the words that it is a form
/// of, the commonest first. Slurs and obscenities are left out, and so are names unless the word is nothing else.
/// It reads only the lines that it needs and keeps nothing. Throws std::runtime_error when a file cannot be read.
std::vector<Sense> lookUpInWordNet(const std::filesystem::path& folder, const std::string& word);

} // namespace spellbough
