#pragma once

#include "engine/platform/Web.h"
#include "services/definitions/OfflineDictionary.h"

#include <deque>
#include <future>
#include <optional>

namespace spellbough {

/// Stands in for the definition service: it takes the same addresses and answers in the same JSON, from the offline
/// dictionary. Words are looked up on another thread, one at a time, so a frame neither waits for the disk nor has
/// more than one answer to store.
class OfflineDefinitionService final : public WebClient {
public:
    std::shared_ptr<WebRequest> get(std::string url) override;
    void poll() override;

    /// Makes each poll wait for the word that the last one began. A simulated clock would otherwise outrun the disk,
    /// and by a different number of frames in every run.
    bool lockstep = false;

private:
    struct Question {
        std::weak_ptr<WebRequest> request;
        std::string word;
    };

    WebRequest answerFor(const std::string& word);

    std::deque<Question> questions;
    /// Loaded with the first word, and used only by the look-up.
    std::optional<OfflineDictionary> dictionary;
    /// Of the first question. Declared last, so that it is waited for while the dictionary still exists.
    std::future<WebRequest> lookUp;
};

} // namespace spellbough
