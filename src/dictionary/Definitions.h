#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The language of the definition service: how a word is asked for, and what is made of the answer.
namespace spellbough {

/// One definition as the service gives it.
struct DataDic {
    using List = std::vector<nlohmann::json>;

    std::string partOfSpeech;
    std::string attributionText;
    std::string sourceDictionary;
    std::string text; ///< May hold markup tags.
    List labels;
    List citations;
    std::string word;
    List relatedWords;
    List exampleUses;
    List textProns; ///< Pronunciations.
    List notes;
    std::string attributionUrl;
    std::string wordnikUrl;
};

/// A definition from the search of all sources, which ranks what it finds.
struct DataDicAll : DataDic {
    std::string id;
    std::string sequence;
    int score = 0;
};

/// What a panel shows and the cache keeps of a word.
struct DictionaryEntry {
    /// One numbered line for each definition.
    std::string text;
    std::string source;
};

/// A word is looked for in the preferred dictionary first, and then in all of them.
enum class Sources { Preferred, All };

/// The result holds the access key: never log it.
std::string definitionsAddress(std::string_view base, const std::string& word, Sources sources, std::string_view key);

/// No value for an answer that has no definition, breaks the format or is larger than any real entry.
std::optional<DictionaryEntry> readDefinitions(std::string_view answer, Sources sources);

/// Removes markup tags. A "<" that is never closed stays, with all that follows it.
std::string ReplaceString(std::string text);

/// Whether the text may hold a tag.
inline bool checkHave(std::string_view text) {
    return text.find('<') != std::string_view::npos;
}

} // namespace spellbough
