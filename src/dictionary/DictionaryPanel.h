#pragma once

#include "dictionary/Definitions.h"
#include "engine/scene/Node.h"

namespace spellbough {

/// What the two dictionary panels share: fetching a word's definitions, and the cache that keeps them for good.
/// A fetch is a sequence of its panel, so hiding the panel drops it and nothing is stored.
class DictionaryPanel : public Component {
public:
    static constexpr std::string_view failureText = "Sorry, there was a connection problem. Please try again later.";
    /// How long the player waits for a definition before the failure text is shown.
    static constexpr float failureSeconds = 5;

    /// The cached text and source of the word, exactly as it is written; empty when there is none.
    static std::string CacheGetString(const std::string& word);
    static std::string CacheGetSource(const std::string& word);
    static bool isUsable(std::string_view text) { return !text.empty() && text != failureText; }

    /// Asks the service's preferred dictionary for the word, and failing that all of them.
    Sequence GetDataSever(std::string strWord);

    /// Shows what the cache now holds for the word.
    virtual void SetstringNew(const std::string& word) = 0;

private:
    Sequence GetDataSeverAll(std::string strWord);
    /// Stores and shows the definitions in an answer, and tells whether there were any.
    bool accept(const std::string& word, const WebRequest& answer, Sources sources);
};

} // namespace spellbough
