/*
 * Answers web-style definition requests from the local dictionary. get() queues a question and
 * returns an unfinished request; poll() collects a finished look-up, fills in the request and
 * starts the next one on another thread. The queue holds requests weakly, so a caller abandons a
 * question by dropping its request. The question being looked up stays at the front until its
 * answer is collected.
 */
#include "services/definitions/OfflineDefinitionService.h"

#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace spellbough {
namespace {

WebRequest notFound() {
    return {.done = true, .httpError = true, .status = 404, .error = "Not in the offline dictionary"};
}

/// Empty unless `opening` is there.
std::string between(std::string_view text, std::string_view opening, char closing) {
    // With the opening "/v4/word.json/" and a closing slash, ".../v4/word.json/apple/definitions"
    // gives "apple". Without the closing character the rest of the text is returned.
    const std::size_t start = text.find(opening);
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start + opening.size());
    return std::string(text.substr(0, text.find(closing)));
}

Json toJson(const std::string& word, const OfflineDictionary::Entry& entry) {
    Json list = Json::array();
    for (const Sense& sense : entry.senses) {
        Json& item = list.emplace_back(Json{{"partOfSpeech", sense.partOfSpeech},
                                            {"attributionText", entry.attribution},
                                            {"sourceDictionary", entry.source},
                                            {"text", sense.text},
                                            {"word", word},
                                            {"attributionUrl", ""},
                                            {"wordnikUrl", ""}});
        // The dictionary has nothing for these keys, so they are sent as empty arrays rather than
        // left out.
        for (const char* key : {"labels", "citations", "relatedWords", "exampleUses", "textProns", "notes"})
            item[key] = Json::array();
    }
    return list;
}

} // namespace

std::shared_ptr<WebRequest> OfflineDefinitionService::get(std::string url) {
    // Whoever asks for one dictionary by name credits it with the answer, and we are none of those.
    if (between(url, "sourceDictionaries=", '&') != "all") return std::make_shared<WebRequest>(notFound());
    auto request = std::make_shared<WebRequest>();
    // The game's words are plain letters, so one that had to be escaped is simply not found.
    questions.push_back({request, between(url, "/v4/word.json/", '/')});
    return request;
}

void OfflineDefinitionService::poll() {
    if (lookUp.valid()) {
        // In lockstep this test is passed over, and the get() below blocks until the answer is
        // there.
        if (!lockstep && lookUp.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        WebRequest answer = lookUp.get();
        // The caller's object is filled in place, so whoever holds the pointer sees it become
        // done.
        if (const auto request = questions.front().request.lock()) *request = std::move(answer);
        questions.pop_front();
    }
    // Reached only while no look-up is running. Erasing earlier could remove the front question,
    // and its answer would then go to the next one.
    std::erase_if(questions, [](const Question& question) { return question.request.expired(); });
    // std::async copies the word, so the other thread never reads the queue.
    if (!questions.empty())
        lookUp = std::async(std::launch::async, &OfflineDefinitionService::answerFor, this, questions.front().word);
}

WebRequest OfflineDefinitionService::answerFor(const std::string& word) {
    try {
        // Built on the look-up thread, so the loading does not hold up a frame. If the constructor
        // throws, the optional stays empty and the next word tries again.
        if (!dictionary) dictionary.emplace();
        const OfflineDictionary::Entry entry = dictionary->lookUp(word);
        if (entry.senses.empty()) return notFound();
        return {.done = true, .status = 200, .text = toJson(word, entry).dump()};
    } catch (const std::exception& error) {
        log::warn("The offline dictionary failed: {}", error.what());
        return {.done = true, .httpError = true, .status = 500, .error = "The offline dictionary cannot be read"};
    }
}

} // namespace spellbough
